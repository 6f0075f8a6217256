#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;
struct ReportKind;

// "Print Collated Reports": which student reports print, student by student. One check per
// kind that can be collated, under the kind's collated title, named after the kind.
class CGBPrintCollatedReports : public QDialog
{
public:
    explicit CGBPrintCollatedReports(const std::vector<const ReportKind*>& offered, QWidget* parent = nullptr);

    // The kinds checked, in the order offered.
    std::vector<const ReportKind*> Chosen() const;

private:
    std::vector<const ReportKind*> m_kinds;
    std::vector<QCheckBox*> m_checks;
};
