#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QCheckBox;
class QRadioButton;

// "Print Attendance Month": a check box per month of the class and the choice of printing
// student names or numbers. Opens with names chosen and no month checked.
class CGBDialogPrintAttendanceMonths : public QDialog
{
    Q_OBJECT
public:
    struct Choice {
        std::vector<bool> months; // one per month, in the class's order
        bool printNumbers = false;
    };

    explicit CGBDialogPrintAttendanceMonths(const QStringList& monthNames, QWidget* parent = nullptr);

    Choice Result() const;

private:
    std::vector<QCheckBox*> m_months;
    QRadioButton* m_numbers;
};
