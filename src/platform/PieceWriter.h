#pragma once

#include "platform/ArchiveSink.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class QSaveFile;

// Writes the pieces of a stream to an open file on a thread of its own while the stream is
// still being made, and has the system start putting each piece on disk as soon as it is
// written, so that the sync that ends a save waits for little more than the last piece.
// A few pieces wait at most; the maker of the stream waits while they do. After a failed
// write the pieces that follow are dropped, and Finish() reports the failure.
class PieceWriter : public ArchiveSink
{
public:
    explicit PieceWriter(QSaveFile& file);
    ~PieceWriter() override;
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;

    void Take(QByteArray& bytes) override;
    // Waits until every piece taken is written; false with the reason when one was not.
    bool Finish(QString* error);

    // Writes every byte to the open file. A short write is followed by another for the
    // rest, which either goes on or fails with the reason (a full disk, a size limit).
    static bool WriteAll(QSaveFile& file, QByteArrayView bytes, QString* error);

private:
    void Run();
    bool WritePiece(const QByteArray& piece);
    void Stop();

    QSaveFile& m_file;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_waiting; // taken, not yet written, in stream order
    std::vector<QByteArray> m_spare;  // written: buffers to hand back for filling
    bool m_closing = false;
    bool m_failed = false;
    QString m_error;
    qint64 m_written = 0; // bytes written to the file, read by the writing thread only
    std::thread m_thread;
};
