#pragma once

class GridPrintJob;

// How a class window's grid prints, set by the print commands for the grids they print.
struct GridPrintOptions {
    int columns = 0;
    bool allColumns = false;
    bool idNumbers = false;
    bool emptyGrid = false;
    // The first column printed (a week of attendance starts on its day).
    int firstColumn = 0;
    // A print command of several grids is running: the page orientation stays until it ends.
    bool run = false;
    // Set: the grids print into this job, one document, with its print dialog shown once.
    GridPrintJob* job = nullptr;
};
