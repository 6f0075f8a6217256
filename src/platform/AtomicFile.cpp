#include "platform/AtomicFile.h"

#include "platform/PieceWriter.h"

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

bool OpenTemporary(QSaveFile& file, AtomicFile::Access access, QString* error)
{
    // Never fall back to writing the target in place: that would destroy it on failure.
    file.setDirectWriteFallback(false);
    // Unbuffered, every write reaches the system at once and its failure is seen here:
    // a buffered small file would be written only by commit(), which ignores that error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    // The temporary file becomes the target: narrowed before it holds a byte.
    if (access == AtomicFile::Access::OwnerOnly
        && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

// Puts the written temporary file in the target's place for good.
bool CommitTemporary(QSaveFile& file, const QString& path, QString* error)
{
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

} // namespace

bool AtomicFile::Write(const QString& path, const QByteArray& bytes, QString* error, Access access)
{
    QSaveFile file(path);
    if (!OpenTemporary(file, access, error))
        return false;
    if (!PieceWriter::WriteAll(file, bytes, error)) {
        file.cancelWriting();
        return false;
    }
    return CommitTemporary(file, path, error);
}

bool AtomicFile::Write(const QString& path, const std::function<void(ArchiveSink&)>& produce, QString* error)
{
    QSaveFile file(path);
    if (!OpenTemporary(file, Access::Usual, error))
        return false;
    {
        PieceWriter writer(file);
        produce(writer);
        if (!writer.Finish(error)) {
            file.cancelWriting();
            return false;
        }
    }
    return CommitTemporary(file, path, error);
}
