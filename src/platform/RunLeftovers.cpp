#include "platform/RunLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// The mark of a file or folder a run of the program made; its value is the name the run gave
// it, so that a copy or a renamed entry that kept the mark is not taken for the run's.
constexpr char kMarkName[] = "user.marklow.run-leftover";

bool MarkedAs(int fd, const QByteArray& name)
{
    char value[NAME_MAX + 1] = {};
    const ssize_t size = ::fgetxattr(fd, kMarkName, value, sizeof value);
    return size == name.size() && std::memcmp(value, name.constData(), std::size_t(size)) == 0;
}

// Whether the open entry `name`, of which `info` tells, is a plain file or folder a run of
// the program made under that name, the user's, last changed before `start`; on true it
// stays locked, so that no run holds it.
bool LeftOver(int fd, const QByteArray& name, const struct stat& info, const QDateTime& start)
{
    if ((!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) || info.st_uid != ::geteuid())
        return false;
    const qint64 changedMs = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return changedMs < start.toMSecsSinceEpoch() && MarkedAs(fd, name) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Removes the entries of the open folder, a folder within it excepted, then the folder,
// which stays when anything is left in it. The entries are read from the folder opened, so
// that what another took its name meanwhile is not touched.
void RemoveFolder(int fd, const QByteArray& path)
{
    const int listed = ::dup(fd);
    DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    for (const std::string& name : names)
        ::unlinkat(fd, name.c_str(), 0);
    ::rmdir(path.constData());
}

// The seconds since the machine started at which this program began (/proc/self/stat's
// 22nd field, in clock ticks); negative when unknown.
double StartSinceBoot()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the program's name, which may hold spaces, start with the third.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTime = 22 - 3;
    bool ok = false;
    const double ticks = fields.size() > kStartTime ? fields[kStartTime].toDouble(&ok) : 0;
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    return ok && perSecond > 0 ? ticks / double(perSecond) : -1;
}

} // namespace

void RunLeftovers::Hold(int fd, const QString& path)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    ::fsetxattr(fd, kMarkName, name.constData(), std::size_t(name.size()), 0);
    ::flock(fd, LOCK_SH | LOCK_NB);
}

void RunLeftovers::Unmark(int fd)
{
    ::fremovexattr(fd, kMarkName);
}

QDateTime RunLeftovers::RunStart()
{
    // Not kept from one call to the next: a program forked from this one began later.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    timespec boot {};
    const double since = StartSinceBoot();
    if (since < 0 || ::clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return now;
    const double running = double(boot.tv_sec) + double(boot.tv_nsec) / 1e9 - since;
    return now.addMSecs(-qint64(running * 1000));
}

void RunLeftovers::Remove(const QString& folder, const QString& pattern)
{
    const QRegularExpression names(QRegularExpression::anchoredPattern(pattern));
    const QDateTime start = RunStart();
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!names.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        // Not followed: a link is never a run's leftover; nor waited on: a pipe opens at once.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && LeftOver(fd, QFile::encodeName(name), info, start)) {
            if (S_ISDIR(info.st_mode))
                RemoveFolder(fd, path);
            else
                ::unlink(path.constData());
        }
        ::close(fd);
    }
}
