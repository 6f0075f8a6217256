#pragma once

#include "platform/SignalCleanup.h"

#include <QPrinter>
#include <QString>

#include <memory>
#include <optional>

class QTemporaryFile;

// The file of a print job that prints to a file. The job paints on a printer of its own,
// made with the settings of the teacher's printer, which writes a temporary file beside
// the file; that replaces the file only when the printer ended the whole document: a job
// that fails or stops half-way (a full disk, a cancel) leaves the earlier file as it was
// and no part of a document behind, and so does a program ended by a signal (Ctrl-C, a
// kill) half-way through; what a job killed outright (SIGKILL) left beside the file, the
// next job printing to it removes (RunLeftovers). A printer that failed to write stays broken (it writes
// nothing more), so the teacher's printer, which keeps the settings from one job to the
// next, never prints a file itself. A job that prints on paper paints on the teacher's
// printer.
class PrintFileTarget
{
public:
    // Makes the job's printer when `printer` prints to a file.
    explicit PrintFileTarget(QPrinter& printer);
    // A temporary file not moved into place goes.
    ~PrintFileTarget();
    PrintFileTarget(const PrintFileTarget&) = delete;
    PrintFileTarget& operator=(const PrintFileTarget&) = delete;

    // Whether the printer may start: false when no temporary file could be made beside
    // the file (Commit then tells why).
    bool Ready() const;
    // The printer the job paints on.
    QPrinter& Printer() { return m_job ? *m_job : m_printer; }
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
    std::optional<SignalCleanup> m_cleanup; // the temporary file, until it is moved into place
    std::unique_ptr<QTemporaryFile> m_temp; // goes before its cleanup does
    std::unique_ptr<QPrinter> m_job; // the printer of a job that prints to a file
};
