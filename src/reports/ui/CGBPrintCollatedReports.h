#pragma once

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;

// "Print Collated Reports": which student reports print, student by student.
class CGBPrintCollatedReports : public QDialog
{
public:
    enum Report { ReportCard1, ReportCard2, StudentReport, ParentLetter, MissingAssignments, kReports };

    // `offered` says, per report in the order above, whether its check is shown; every
    // report when empty. A report not offered is never chosen.
    explicit CGBPrintCollatedReports(const std::vector<bool>& offered = {}, QWidget* parent = nullptr);

    bool Chosen(Report report) const;

private:
    std::array<QCheckBox*, kReports> m_checks {};
};
