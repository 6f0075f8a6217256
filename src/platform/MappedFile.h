#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// The bytes of a file that is read once from start to end (a class file being opened).
// A regular file is mapped into memory, its pages filled at once from the system's cache,
// rather than copied into a fresh buffer whose every page must first be touched; a file
// that cannot be mapped (a pipe, an empty file, a file system without mapping) is read
// into memory as before.
//
// A mapped file cut short by another program while its bytes are read would end the
// program (the system signals a bus error on a page past the new end). While a file is
// mapped such a page is replaced with zeros instead and the file is marked as cut:
// whatever was read from it must be thrown away and the file read again (ReadCopy), which
// then sees the file as it now is.
class MappedFile
{
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False with the reason in error when the file cannot be opened or read.
    bool Open(const QString& path, QString* error);
    // Reads the file into memory, not mapped; false with the reason in error.
    bool ReadCopy(const QString& path, QString* error);
    // The file's bytes; while mapped they stay valid as long as this object.
    const QByteArray& Bytes() const { return m_bytes; }
    bool Mapped() const { return m_mapping != nullptr; }
    // The mapped file became shorter than its mapping and a read reached past its end.
    bool Cut() const;

private:
    bool Load(const QString& path, QString* error, bool mapIt);
    bool Map(int descriptor);
    void Unmap();

    QByteArray m_bytes;
    void* m_mapping = nullptr;
    std::size_t m_mappedBytes = 0;
    int m_guard = -1; // the slot of the guard of the mapping's pages, -1 when none
};
