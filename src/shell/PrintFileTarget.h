#pragma once

#include <QPrinter>
#include <QString>

#include <memory>

class QTemporaryFile;

// The file of a print job that prints to a file. The printer writes a temporary file
// beside it, which replaces the file only when the printer ended the whole document: a job
// that fails or stops half-way (a full disk, a cancel) leaves the earlier file as it was
// and no part of a document behind. A printer that prints on paper is left alone.
class PrintFileTarget
{
public:
    // Points a printer that prints to a file at a temporary file beside it.
    explicit PrintFileTarget(QPrinter& printer);
    // Points the printer back at its file; a temporary file not moved into place goes.
    ~PrintFileTarget();
    PrintFileTarget(const PrintFileTarget&) = delete;
    PrintFileTarget& operator=(const PrintFileTarget&) = delete;

    // Whether the printer may start: false when no temporary file could be made beside
    // the file (Commit then tells why).
    bool Ready() const;
    // After a job that ran to its end, `printerEnded` whether the printer started, turned
    // every page and ended without error: moves the document into place. False, after
    // telling the teacher, when the printer failed or the file could not be written.
    bool Commit(bool printerEnded);

    // The message of a printed file that could not be written.
    static QString FailureText(const QString& path, const QString& reason);

private:
    // The reason the finished temporary file cannot replace the file; empty when it can.
    QString MoveIntoPlace();
    bool Fail(const QString& reason);

    QPrinter& m_printer;
    QString m_path; // the file the job prints to; empty when it prints on paper
    QPrinter::OutputFormat m_format;
    std::unique_ptr<QTemporaryFile> m_temp;
};
