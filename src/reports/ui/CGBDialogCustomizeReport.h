#pragma once

#include "reports/CustomizeReportChoice.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QCheckBox;

// "Customize Report": the student reports' switches and, per category, whether reports show
// its summary, all its assignments or the missing ones. OK only.
class CGBDialogCustomizeReport : public QDialog
{
public:
    explicit CGBDialogCustomizeReport(const CustomizeReportChoice& choice, QWidget* parent = nullptr);

    CustomizeReportChoice Result() const;

private:
    QCheckBox* Check(int id, const QString& text, bool checked);

    CustomizeReportChoice m_choice;
    std::vector<QButtonGroup*> m_rows;
};
