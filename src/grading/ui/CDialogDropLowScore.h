#pragma once

#include "grading/ui/GradingRowDialog.h"

#include <QStringList>

// "Drop Lowest Score": how many low scores each category of the subject drops.
class CDialogDropLowScore : public GradingRowDialog
{
public:
    CDialogDropLowScore(const QStringList& names, const std::vector<int>& counts, QWidget* parent = nullptr);

    // One count per category, after OK.
    const std::vector<int>& Counts() const { return Numbers(); }
};
