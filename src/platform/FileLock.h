#pragma once

#include <QByteArray>
#include <QString>

// The lock that lets one program at a time write a file: a lock file beside it, held by an
// advisory lock (flock) on the open file. The system lets the lock go with the program that
// held it, so a writer killed at any point leaves nothing that keeps the others out: a lock
// file no program holds (an empty one, one with a dead program's number) is taken over at
// once. The holder removes the lock file before it lets the lock go; a program that had it
// open and gets the lock of the removed file opens it again. What cannot be a lock (a
// folder, a link, a file that cannot be opened) is told with its name, never passed by.
class FileLock
{
public:
    // Takes the lock of `lockPath`, waiting up to `waitMs` for another program's write.
    FileLock(const QString& lockPath, int waitMs);
    // Removes the lock file and lets the lock go.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return m_fd >= 0; }
    // Why the lock is not held, naming the lock file; empty while it is.
    QString Error() const { return m_error; }

private:
    // One attempt: 1 held, 0 held by another program (try again), -1 failed (m_error says why).
    int TryOnce();

    QByteArray m_path;
    int m_fd = -1;
    QString m_error;
};
