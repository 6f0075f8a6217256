#pragma once

#include <memory>

class PrintFileTarget;
class QPainter;
class QPrinter;

// The pages of one print job as they are painted: the document starts with the first page
// asked for, each later one turns the paper. A job that prints to a file writes it through
// PrintFileTarget, so that only a whole document replaces the file; a job abandoned or
// ended without a page leaves no file.
class PrintJobPages
{
public:
    explicit PrintJobPages(QPrinter& printer);
    ~PrintJobPages();
    PrintJobPages(const PrintJobPages&) = delete;
    PrintJobPages& operator=(const PrintJobPages&) = delete;

    // The painter of a new page; null once the printer cannot print (Failed).
    QPainter* NewPage();
    bool Failed() const { return m_failed; }
    // Ends the document: true when it was written whole; false when no page was printed, or
    // the printer failed (the teacher is told).
    bool End();
    // Ends the job without a document: the printer drops it, or the file printed so far goes.
    void Abandon();

private:
    QPrinter& m_printer;
    std::unique_ptr<PrintFileTarget> m_file; // from the first page to the end
    std::unique_ptr<QPainter> m_painter;
    bool m_failed = false;
};
