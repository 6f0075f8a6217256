#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class ArchiveSink;

// Whole-file writes: class files, pages, exports, the password file. A write goes to a
// temporary file beside the target that replaces it only when every byte is on disk, so a
// failed write (a full disk) leaves the previous file as it was and is reported; the folder
// is synced after the rename, so a write reported done survives a power cut.
class AtomicFile
{
public:
    // Who may read the new file: the usual permissions, or its owner only (mode 0600, set
    // before a byte is written).
    enum class Access { Usual, OwnerOnly };

    // False with the reason in error when the file cannot be written.
    static bool Write(const QString& path, const QByteArray& bytes, QString* error, Access access = Access::Usual);
    // The same for the bytes that `produce` hands to its sink: each piece is written while
    // the next is being made. What `produce` throws leaves the file as it was and goes on.
    static bool Write(const QString& path, const std::function<void(ArchiveSink&)>& produce, QString* error);
};
