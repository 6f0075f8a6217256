#pragma once

#include <memory>

class ClassWindow;
struct ClassView;
class GridPrintJob;
class JobProgress;

// One print command of one or more grids: its grids go into one print job (the frame's
// own when it has one, else a job of the command's, with the print dialog shown once),
// the printer keeps its orientation until the command ends, and the print settings of the
// command go with it. Whatever grids the command shows to print them (categories,
// attendance months), the view in front is put back as it was when it ends.
class GridPrintRun
{
public:
    explicit GridPrintRun(ClassWindow& frame);
    // A command of `grids` grids whose job steps the progress once a grid, from the print
    // dialog on (see GridPrintJob::SetProgress).
    GridPrintRun(ClassWindow& frame, JobProgress& progress, int grids);
    ~GridPrintRun();
    GridPrintRun(const GridPrintRun&) = delete;
    GridPrintRun& operator=(const GridPrintRun&) = delete;

    // A grid too wide for the paper may turn the page sideways, asked once per command.
    void OfferLandscape() const;

private:
    // The view in front when the command started: the slot, and the grid's own view or
    // category.
    struct Place {
        int view = 0;
        const ClassView* gridView = nullptr;
        int category = 1;
    };
    Place Current() const;
    void Restore(const Place& before);

    ClassWindow& m_frame;
    Place m_before;
    std::unique_ptr<GridPrintJob> m_job;
};
