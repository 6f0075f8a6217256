#include "platform/RunLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Whether no running program holds the file or folder.
bool HeldByNone(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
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

void RunLeftovers::Hold(int fd)
{
    ::flock(fd, LOCK_SH | LOCK_NB);
}

QDateTime RunLeftovers::RunStart()
{
    static const QDateTime start = [] {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        timespec boot {};
        const double since = StartSinceBoot();
        if (since < 0 || ::clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
            return now;
        const double running = double(boot.tv_sec) + double(boot.tv_nsec) / 1e9 - since;
        return now.addMSecs(-qint64(running * 1000));
    }();
    return start;
}

void RunLeftovers::Remove(const QString& folder, const QString& pattern)
{
    const QRegularExpression names(QRegularExpression::anchoredPattern(pattern));
    const QDateTime start = RunStart();
    const QDir dir(folder);
    for (const QFileInfo& entry :
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isSymLink() || !names.match(entry.fileName()).hasMatch() || entry.ownerId() != ::geteuid()
            || entry.lastModified() >= start || !HeldByNone(entry.filePath()))
            continue;
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}
