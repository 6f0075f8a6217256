#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;

// "Select Assignment Information": which items the assignment information report prints
// (AssignmentInfoReport::Item flags).
class CGBAssignInfoSelector : public QDialog
{
public:
    explicit CGBAssignInfoSelector(unsigned items, QWidget* parent = nullptr);

    unsigned Items() const;

private:
    std::vector<std::pair<QCheckBox*, unsigned>> m_checks;
};
