/*
 * Passes filled buffers from the thread making a stream to a thread that writes them, with one
 * mutex and one condition variable serving both directions. Take queues a piece and may hand back
 * a used buffer; Run writes with the lock released, so the maker can go on meanwhile. Finish
 * closes the queue and joins the thread, so no piece may be taken after it.
 */
#include "platform/PieceWriter.h"

#include <QSaveFile>

#include <fcntl.h>

namespace {

// Pieces taken and not yet written: beyond this the maker of the stream waits.
constexpr std::size_t kMaxWaitingPieces = 4;

} // namespace

// The thread starts at once and uses the other members, so m_thread has to stay the last one
// declared.
PieceWriter::PieceWriter(QSaveFile& file)
    : m_file(file)
    , m_thread([this] { Run(); })
{
}

PieceWriter::~PieceWriter()
{
    Stop();
}

void PieceWriter::Take(QByteArray& bytes)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.size() < kMaxWaitingPieces; });
    m_waiting.push_back(std::move(bytes));
    bytes = QByteArray();
    // A spare keeps its allocation and still contains the bytes already written from it.
    if (!m_spare.empty()) {
        bytes = std::move(m_spare.back());
        m_spare.pop_back();
    }
    m_changed.notify_all();
}

bool PieceWriter::Finish(QString* error)
{
    Stop();
    // The thread has been joined, so the failure and its reason can be read without the lock.
    if (!m_failed)
        return true;
    *error = m_error;
    return false;
}

void PieceWriter::Stop()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so that the writer cannot miss it between testing its condition and
        // going to sleep.
        m_closing = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void PieceWriter::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_waiting.empty() || m_closing; });
        // Closing ends the loop only once the queue is empty, so pieces still waiting are handled
        // first.
        if (m_waiting.empty())
            return;
        QByteArray piece = std::move(m_waiting.front());
        m_waiting.pop_front();
        const bool failed = m_failed;
        lock.unlock();
        // After a failure, pieces skip the write but still leave the queue, or a maker waiting in
        // Take would never wake.
        const bool written = failed || WritePiece(piece);
        lock.lock();
        m_failed = !written || m_failed;
        m_spare.push_back(std::move(piece));
        m_changed.notify_all();
    }
}

bool PieceWriter::WritePiece(const QByteArray& piece)
{
    if (!WriteAll(m_file, piece, &m_error))
        return false;
#ifdef SYNC_FILE_RANGE_WRITE
    // Only a hint to start writing back (Linux): the sync at the end of the save is what
    // counts.
    (void)::sync_file_range(m_file.handle(), m_written, piece.size(), SYNC_FILE_RANGE_WRITE);
#endif
    m_written += piece.size();
    return true;
}

bool PieceWriter::WriteAll(QSaveFile& file, QByteArrayView bytes, QString* error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        // Zero counts as failure too, since a write that makes no progress would repeat forever.
        if (written <= 0) {
            *error = file.errorString();
            return false;
        }
        done += qsizetype(written);
    }
    return true;
}
