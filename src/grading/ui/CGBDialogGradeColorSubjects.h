#pragma once

#include "widgets/CheckListDialog.h"

// "Grade Colors": the subjects whose letter grades take the colours about to be chosen,
// every one checked at first; "Uncheck All" / "Check All" clears or sets them all.
class CGBDialogGradeColorSubjects : public CheckListDialog
{
public:
    explicit CGBDialogGradeColorSubjects(const QStringList& subjects, QWidget* parent = nullptr);
};
