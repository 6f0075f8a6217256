#pragma once

#include "reports/ui/ReportPainter.h"
#include "shell/PageText.h"
#include "shell/PrintJobPages.h"
#include "shell/PrintRange.h"

#include <optional>

class JobProgress;
class QPainter;
class QPrinter;
struct PrintChoice;
struct ReportFont;
struct ReportLayout;

// One print job that laid-out reports go into one after another, as the pages of one
// document, each report from a new page: the pages of a report are printed as it is added,
// so a job of a whole class holds one report at a time. The print dialog comes once, at
// the start; the printer's page range counts the pages of the whole job, and the pages
// outside it are counted and not printed. The document starts with its first printed page;
// a job that is abandoned, or ends without a page, writes no file.
class ReportPrintJob
{
public:
    explicit ReportPrintJob(QPrinter& printer);
    // A job not ended is abandoned.
    ~ReportPrintJob();
    ReportPrintJob(const ReportPrintJob&) = delete;
    ReportPrintJob& operator=(const ReportPrintJob&) = delete;

    // Shows the print dialog unless the choice says not to; `pages` are those of the whole
    // job when they are known (the dialog's maximum), 0 when they are not. The choice's
    // progress, when there is one, steps once per printed page (the pages known). False when
    // the dialog was cancelled.
    bool Begin(const PrintChoice& choice, int pages = 0);
    // Prints the pages of the layout that stand in the page range. False once the job
    // failed or was stopped: nothing more is printed.
    bool Add(const ReportLayout& layout, const ReportFont& font, bool secondLanguage = false);
    bool Failed() const { return m_failed || m_document.Failed(); }
    // Whether the job has counted the last page of its range: a report added now prints
    // nothing.
    bool PastRange() const { return m_range.last > 0 && m_pages >= m_range.last; }
    // The pages of the job so far, those outside the range included.
    int Pages() const { return m_pages; }
    // Ends the job: true when a whole document was printed; false when no page was, or the
    // printer failed (the teacher is told). A file printed to is replaced only by a whole
    // document.
    bool End();
    // Ends the job without a document: the printer drops it, or the file printed so far goes.
    void Abandon();

private:
    // The painter of the next page of the job, scaled to screen pixels; null when the
    // page is outside the range or the job cannot print.
    QPainter* NextPage();

    // A text is shaped once for the whole job (the labels of every student's report) while
    // the job keeps no more than this many texts; past that, the texts of the last page stay
    // and the others (the names and marks of earlier students) go.
    static constexpr qsizetype kKeptTexts = 4096;

    QPrinter& m_printer;
    PrintJobPages m_document;
    PageText m_texts;
    std::optional<ReportPainter> m_report; // of the font of the last report added
    JobProgress* m_progress = nullptr;
    PrintRange m_range; // capped at the job's pages when they are known
    int m_pages = 0;
    bool m_failed = false;
    bool m_ended = false;
};
