#include "document/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The reason of the last failed system call, as the system words it.
QString SystemError()
{
    return qt_error_string(errno);
}

// Writes every byte to the open file. A short write is followed by another for the rest,
// which either goes on or fails with the reason (a full disk, a size limit).
bool WriteAll(QSaveFile& file, const QByteArray& bytes, QString* error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            *error = file.errorString();
            return false;
        }
        done += qsizetype(written);
    }
    return true;
}

// Makes a finished rename durable: a power cut must not undo a save reported as done.
bool SyncFolder(const QString& path, QString* error)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = SystemError();
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced)
        *error = SystemError();
    ::close(fd);
    return synced;
}

} // namespace

bool AtomicFile::Write(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Never fall back to writing the target in place: that would destroy it on failure.
    file.setDirectWriteFallback(false);
    // Unbuffered, every write reaches the system at once and its failure is seen here:
    // a buffered small file would be written only by commit(), which ignores that error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    if (!WriteAll(file, bytes, error)) {
        file.cancelWriting();
        return false;
    }
    // The bytes must be on disk before the temporary file replaces the old one.
    if (::fsync(file.handle()) != 0) {
        *error = SystemError();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return SyncFolder(path, error);
}

bool AtomicFile::Read(const QString& path, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}
