#pragma once

#include "reports/PrintCategoriesChoice.h"

#include <QString>

#include <vector>

class QBoxLayout;
class QCheckBox;
class QWidget;

// The category grid of the print and export category dialogs: a heading row, then one row
// per category with its name, a check set as the choice has it, and the number of
// assignment columns in use. Row i's check box is named 5000 + 2i and its count 5000 + 2i + 1.
class CategoryCheckGrid
{
public:
    // Adds the grid to `layout`, its widgets owned by `owner`, focuses the first check and
    // returns the checks in row order. `checkHeading` heads the column of checks.
    static std::vector<QCheckBox*> Add(
        QBoxLayout& layout, const PrintCategoriesChoice& choice, const QString& checkHeading, QWidget* owner);
    // Each check's state, in row order.
    static std::vector<bool> Checked(const std::vector<QCheckBox*>& checks);
};
