#pragma once

#include <QDialog>

#include <array>

class QCheckBox;

// "Print Collated Reports": which student reports print, student by student.
class CGBPrintCollatedReports : public QDialog
{
public:
    enum Report { ReportCard1, ReportCard2, StudentReport, ParentLetter, MissingAssignments, kReports };

    explicit CGBPrintCollatedReports(QWidget* parent = nullptr);

    bool Chosen(Report report) const;

private:
    std::array<QCheckBox*, kReports> m_checks {};
};
