#pragma once

#include <memory>

class CChildFrame;
class GridPrintJob;

// One print command of one or more grids: its grids go into one print job (the frame's
// own when it has one, else a job of the command's, with the print dialog shown once),
// the printer keeps its orientation until the command ends, and the print settings of the
// command go with it.
class GridPrintRun
{
public:
    explicit GridPrintRun(CChildFrame& frame);
    ~GridPrintRun();
    GridPrintRun(const GridPrintRun&) = delete;
    GridPrintRun& operator=(const GridPrintRun&) = delete;

    // A grid too wide for the paper may turn the page sideways, asked once per command.
    static void OfferLandscape();

private:
    CChildFrame& m_frame;
    std::unique_ptr<GridPrintJob> m_job;
};
