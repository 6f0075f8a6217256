#pragma once

#include "grading/ui/GradingRowDialog.h"

#include <QStringList>

// "Excuse Categories": which categories of the subject are left out of the grades.
class CGBExcuseCategories : public GradingRowDialog
{
public:
    CGBExcuseCategories(const QStringList& names, const std::vector<bool>& excluded, QWidget* parent = nullptr);

    // One flag per category.
    std::vector<bool> Excluded() const { return Checks(); }
};
