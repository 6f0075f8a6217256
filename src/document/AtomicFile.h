#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class ArchiveSink;

// Whole-file writes of class files. A write goes to a temporary file beside
// the target that replaces it only when every byte is on disk, so a failed write leaves
// the previous file as it was; the folder is synced after the rename, so a write reported
// done survives a power cut.
class AtomicFile
{
public:
    // False with the reason in error when the file cannot be written.
    static bool Write(const QString& path, const QByteArray& bytes, QString* error);
    // The same for the bytes that `produce` hands to its sink: each piece is written while
    // the next is being made. What `produce` throws leaves the file as it was and goes on.
    static bool Write(const QString& path, const std::function<void(ArchiveSink&)>& produce, QString* error);
};
