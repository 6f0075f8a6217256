#pragma once

#include <QString>

#include <vector>

class CGDoc;

// What the Print Categories dialog chooses: which categories of the current subject print,
// how many assignment columns each prints, whether empty columns print, and names or ID
// numbers in the name column.
struct PrintCategoriesChoice {
    struct Row {
        QString name;
        int assignments = 0; // columns with an assignment ID or, without one, a maximum
        bool print = false;
    };

    std::vector<Row> rows;
    bool printEmptyColumns = false;
    bool printNumbers = false;

    static PrintCategoriesChoice FromClass(const CGDoc& doc);
};
