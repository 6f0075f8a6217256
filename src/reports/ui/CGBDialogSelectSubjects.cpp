/*
 * Passes subjects and flags straight to the check list, so the caller must keep both in the same
 * order and length.
 */
#include "reports/ui/CGBDialogSelectSubjects.h"

CGBDialogSelectSubjects::CGBDialogSelectSubjects(const QStringList& subjects, const std::vector<bool>& selected, QWidget* parent)
    : CheckListDialog({QStringLiteral("Grade Colors"), QStringLiteral("Check the Subjects to Color:"),
                          QStringLiteral("Uncheck All"), QStringLiteral("Check All"), 1168},
          subjects, selected, parent)
{
}
