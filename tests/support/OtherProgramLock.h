#pragma once

#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Another program holding the lock file beside a file, as a writer takes it (flock on the
// open file): a forked program that takes the lock, waiting for it while the file's own
// writers hold it, and keeps it (a tool stopped halfway) until it is killed. It leaves the
// lock file behind, as a killed writer does.
class OtherProgramLock
{
public:
    explicit OtherProgramLock(const QString& lockPath)
    {
        const QByteArray path = QFile::encodeName(lockPath);
        int ready[2] = {-1, -1};
        if (::pipe(ready) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            // What the forked program was given of this one's open files goes: a lock this one
            // holds (its writer's) would otherwise stay held by the copy.
            for (int fd = 3; fd < 1024; ++fd) {
                if (fd != ready[1])
                    ::close(fd);
            }
            char taken = 0;
            while (taken == 0) {
                // A writer removes the lock file before it lets the lock go: the lock of a
                // removed file is no one's, so the file is opened again.
                const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
                if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                    break;
                struct stat opened {};
                struct stat named {};
                taken = ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0
                    && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
                if (taken == 0)
                    ::close(fd);
            }
            (void)::write(ready[1], &taken, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char taken = 0;
        m_held = m_child > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 1;
        ::close(ready[0]);
    }
    ~OtherProgramLock() { LetGo(); }
    OtherProgramLock(const OtherProgramLock&) = delete;
    OtherProgramLock& operator=(const OtherProgramLock&) = delete;

    bool Held() const { return m_held; }
    // The program is ended (killed): the system lets its lock go. Returns once it has.
    void LetGo()
    {
        if (m_child <= 0)
            return;
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
        m_held = false;
    }

private:
    pid_t m_child = -1;
    bool m_held = false;
};
