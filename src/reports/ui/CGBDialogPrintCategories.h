#pragma once

#include "reports/PrintCategoriesChoice.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QRadioButton;

// "Print Categories": which categories print, names or numbers, and empty columns.
class CGBDialogPrintCategories : public QDialog
{
public:
    explicit CGBDialogPrintCategories(const PrintCategoriesChoice& choice, QWidget* parent = nullptr);

    PrintCategoriesChoice Result() const;

private:
    PrintCategoriesChoice m_choice;
    std::vector<QCheckBox*> m_checks;
    QRadioButton* m_numbers = nullptr;
    QCheckBox* m_emptyColumns = nullptr;
};
