#pragma once

#include "widgets/CheckListDialog.h"

// The categories whose assignment information prints: one unchecked row per category.
class CGBPrintAssignmentInformation : public CheckListDialog
{
public:
    explicit CGBPrintAssignmentInformation(const QStringList& categories, QWidget* parent = nullptr);
};
