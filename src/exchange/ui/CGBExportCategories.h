#pragma once

#include "reports/PrintCategoriesChoice.h"

#include <QDialog>

#include <vector>

class QCheckBox;

// "Export Assignments": one row per category of the current subject with its name, an
// export check and the number of assignment columns in use (the grid of CategoryCheckGrid).
class CGBExportCategories : public QDialog
{
public:
    explicit CGBExportCategories(const PrintCategoriesChoice& categories, QWidget* parent = nullptr);

    // Each row's export check, in row order.
    std::vector<bool> ExportFlags() const;

private:
    std::vector<QCheckBox*> m_checks;
};
