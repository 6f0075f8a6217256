#include "platform/FileBytes.h"

#include "platform/HugePageAllocator.h"

#include <QFile>

#include <mutex>
#include <utility>

namespace {

// The storage of the largest file read so far, kept for the next read: a class opened again,
// or another no larger, is read into memory that is already there, where fresh storage
// would take a page fault per page on the read. It stays for the program's life.
struct Spare {
    std::mutex lock;
    char* storage = nullptr;
    std::size_t bytes = 0;
};

Spare& Kept()
{
    // Never deleted: a read may end after the statics are gone.
    static auto* spare = new Spare;
    return *spare;
}

// Storage of at least `bytes`, and its size.
std::pair<char*, std::size_t> Storage(std::size_t bytes)
{
    Spare& spare = Kept();
    {
        const std::lock_guard<std::mutex> guard(spare.lock);
        if (spare.storage && spare.bytes >= bytes)
            return {std::exchange(spare.storage, nullptr), spare.bytes};
    }
    return {HugePageAllocator<char>().allocate(bytes), bytes};
}

} // namespace

void FileBytes::Release::operator()(char* storage) const
{
    // The larger of this storage and the spare is kept, the other freed.
    char* freed = storage;
    std::size_t freedBytes = bytes;
    Spare& spare = Kept();
    {
        const std::lock_guard<std::mutex> guard(spare.lock);
        if (!spare.storage || spare.bytes <= bytes) {
            freed = std::exchange(spare.storage, storage);
            freedBytes = std::exchange(spare.bytes, bytes);
        }
    }
    if (freed)
        HugePageAllocator<char>().deallocate(freed, freedBytes);
}

bool FileBytes::Read(const QString& path, QString* error)
{
    m_bytes = QByteArray();
    m_storage.reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    const qint64 size = file.isSequential() ? 0 : file.size();
    if (size > 0) {
        const auto [storage, capacity] = Storage(std::size_t(size));
        m_storage = std::unique_ptr<char, Release>(storage, Release{capacity});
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
