/*
 * Takes an exclusive lock by opening the lock file, locking it without blocking and checking that
 * the path still names the locked file. The constructor repeats that attempt until it succeeds,
 * fails for good or runs out of time; the destructor undoes it only if the lock was taken.
 */
#include "platform/FileLock.h"

#include <QFile>
#include <QThread>

#include <QDeadlineTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// How often a waiting program looks whether the lock went.
constexpr int kPollMs = 5;

// The system's text for the error; safe on any thread.
QString SystemError(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

} // namespace

FileLock::FileLock(const QString& lockPath, int waitMs)
    : m_path(QFile::encodeName(lockPath))
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        const int taken = TryOnce();
        if (taken != 0)
            return;
        // The deadline is looked at after an attempt, so a wait of 0 still tries once.
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("another program is writing it and keeps the lock file %1").arg(lockPath);
            return;
        }
        QThread::msleep(kPollMs);
    }
}

FileLock::~FileLock()
{
    if (m_fd < 0)
        return;
    ::unlink(m_path.constData());
    ::close(m_fd);
}

int FileLock::TryOnce()
{
    const QString path = QFile::decodeName(m_path);
    const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        // errno is saved at once, as later calls may overwrite it.
        const int error = errno;
        if (error == ELOOP)
            m_error = QStringLiteral("the lock file %1 is a link").arg(path);
        else if (error == EISDIR)
            m_error = QStringLiteral("the lock file %1 is a folder").arg(path);
        else
            m_error = QStringLiteral("the lock file %1 cannot be opened: %2").arg(path, SystemError(error));
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        m_error = QStringLiteral("the lock file %1 is not a plain file").arg(path);
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return 0;
        m_error = QStringLiteral("the lock file %1 cannot be locked: %2").arg(path, SystemError(error));
        return -1;
    }
    // The holder before removed the file it let go: its lock is no one's now.
    struct stat named {};
    // Say B opens the file while A holds it, and A then removes it and lets go. B's lock succeeds
    // on a file without a name, while C can create and lock a new one at the path. Comparing
    // device and inode makes B try again, so B and C never both hold the lock.
    if (::stat(m_path.constData(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
        ::close(fd);
        return 0;
    }
    m_fd = fd;
    m_error.clear();
    return 1;
}
