#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>

// The bytes of a file read once from start to end (a class file being opened). A file of
// a huge page or more is read into storage on huge pages: a fresh buffer is first touched
// by the read, and on 4 KB pages a 16 MB class costs four thousand page faults where huge
// pages cost eight. A file whose size the system does not know (a pipe, /proc) is read to
// its end as QFile reads it.
class FileBytes
{
public:
    // False with the reason in error when the file cannot be opened or read.
    bool Read(const QString& path, QString* error);
    // The file's bytes, valid as long as this object.
    const QByteArray& Bytes() const { return m_bytes; }

private:
    struct Release {
        std::size_t bytes;
        void operator()(char* storage) const;
    };

    std::unique_ptr<char, Release> m_storage{nullptr, Release{0}};
    QByteArray m_bytes;
};
