#pragma once

class CChildFrame;

// One print command of one or more grids: the printer keeps its orientation until the
// command ends, and the print settings of the command go with it.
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
};
