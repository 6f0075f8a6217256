/*
 * Reads a whole file into storage sized beforehand, and falls back on QFile's own growing buffer
 * for whatever that size did not cover.
 */
#include "platform/FileBytes.h"

#include "platform/HugePageAllocator.h"

#include <QFile>

void FileBytes::Release::operator()(char* storage) const
{
    HugePageAllocator<char>().deallocate(storage, bytes);
}

bool FileBytes::Read(const QString& path, QString* error)
{
    // The byte array may point into the storage without owning it, so it is dropped before the
    // storage is freed.
    m_bytes = QByteArray();
    m_storage.reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    const qint64 size = file.isSequential() ? 0 : file.size();
    if (size > 0) {
        const auto bytes = std::size_t(size);
        // The deleter carries the size because deallocation chooses the matching form of delete by
        // it.
        m_storage = std::unique_ptr<char, Release>(HugePageAllocator<char>().allocate(bytes), Release{bytes});
        const qint64 read = file.read(m_storage.get(), size);
        if (read >= 0)
            m_bytes = QByteArray::fromRawData(m_storage.get(), qsizetype(read));
    }
    // A file of unknown size, or one grown since its size was taken, is read on to its end.
    if (!file.atEnd() || size <= 0)
        m_bytes += file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}
