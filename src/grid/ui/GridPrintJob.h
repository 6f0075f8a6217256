#pragma once

#include "shell/PrintJobPages.h"

class JobProgress;
class QPainter;
class QPrinter;
class QWidget;

// One print job that the grids of a print command go into one after another, as the pages
// of one document. The job starts with its first page and ends when it goes. A job that
// asks shows the print dialog once, before its first grid; the printer's page range counts
// the pages of the whole document.
class GridPrintJob
{
public:
    // Whether the print dialog comes first: never (the developer program), for one grid
    // (the range is that grid's pages) or for a command of several grids.
    enum class Dialog { None, OneGrid, SeveralGrids };

    explicit GridPrintJob(QPrinter& printer, Dialog dialog = Dialog::None, QWidget* parent = nullptr);
    ~GridPrintJob();
    GridPrintJob(const GridPrintJob&) = delete;
    GridPrintJob& operator=(const GridPrintJob&) = delete;

    QPrinter& Printer() { return m_printer; }
    // Whether the job has counted a page: its paper can no longer turn.
    bool Started() const { return m_pages > 0; }
    // A progress of `grids` steps, a step a grid: it begins once the print dialog is
    // answered, and stopping it abandons the job (its file is not written).
    void SetProgress(JobProgress* progress, int grids);
    // Shows the print dialog when it is still due; `pages` are those of the first grid.
    // Then steps the progress for the grid to come. False when the teacher cancelled the
    // dialog or stopped the progress, now or before: the job prints nothing more.
    bool Ask(int pages);
    // Counts the next page of the document. Its painter when the page is in the printer's
    // page range (a new page of the job); null when it is not, or when the job cannot print
    // (see Failed).
    QPainter* NextPage();
    bool Failed() const { return m_failed; }
    // Ends the job; false when it printed nothing or could not be written (the teacher is
    // told). A file printed to is replaced only by a whole document. Ending it again
    // answers the same.
    bool End();

private:
    // Steps the progress, beginning it first; false, the job abandoned, once it stopped.
    bool StepProgress();
    // Ends the job without a document: its file never takes the place of the one it was
    // to replace.
    void Abandon();

    QPrinter& m_printer;
    Dialog m_dialog;
    QWidget* m_parent;
    PrintJobPages m_document;
    JobProgress* m_progress = nullptr;
    int m_grids = 0;
    bool m_progressBegun = false;
    int m_pages = 0;
    bool m_failed = false;
    bool m_ended = false;
    bool m_written = false;
};
