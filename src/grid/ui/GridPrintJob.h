#pragma once

#include <memory>

class QPainter;
class QPrinter;

// One print job that the grids of a print command go into one after another, as the pages
// of one document (the developer program prints a command's grids into one PDF). The job
// starts with its first page and ends when it goes. A class window given a job prints its
// grids into it without the print dialog.
class GridPrintJob
{
public:
    explicit GridPrintJob(QPrinter& printer);
    ~GridPrintJob();
    GridPrintJob(const GridPrintJob&) = delete;
    GridPrintJob& operator=(const GridPrintJob&) = delete;

    QPrinter& Printer() { return m_printer; }
    // Whether the job has started: a started job's paper can no longer turn.
    bool Started() const { return m_pages > 0; }
    // The painter of the next page: the job's first page, or a new one after it. Null when
    // the printer cannot be started.
    QPainter* NextPage();
    int Pages() const { return m_pages; }
    // Ends the job; false when it printed nothing or could not be written.
    bool End();

private:
    QPrinter& m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_pages = 0;
};
