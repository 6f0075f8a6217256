#pragma once

class TextMeasurer;

// The units a class's cell widths are counted in: the width in pixels of "Y" in the grid
// font and in the grade pane's small bold font. The class window sets them from its fonts
// when it takes the class, marklow-tool from the program's default font; 0 where nothing
// measures them, and then no width is counted in characters.
struct GridCharWidths {
    int grid = 0;
    int small = 0;
    // The grid font itself, for the texts whose own widths size a cell (the attendance
    // codes of a month); null where nothing measures them, and the cells keep their least
    // width.
    const TextMeasurer* font = nullptr;
    // The assignment header's demibold font, which no ID is drawn wider than, for the IDs
    // that size a column; null where nothing measures them, and an ID counts in "Y"s.
    const TextMeasurer* header = nullptr;
};
