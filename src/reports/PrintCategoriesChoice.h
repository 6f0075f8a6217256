#pragma once

#include <QString>

#include <vector>

class CGBSubject;

// What the Print Categories dialog chooses: which categories of a subject print,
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

    // The subject's categories, none chosen; none without a subject.
    static PrintCategoriesChoice FromSubject(const CGBSubject* subject);
};
