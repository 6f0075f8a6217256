/*
 * Sets up the check list with its texts and one true flag per subject, so the flags match the
 * names in length.
 */
#include "grading/ui/CGBDialogGradeColorSubjects.h"

CGBDialogGradeColorSubjects::CGBDialogGradeColorSubjects(const QStringList& subjects, QWidget* parent)
    : CheckListDialog({QStringLiteral("Grade Colors"), QStringLiteral("Check the Subjects to Color:"),
                          QStringLiteral("Uncheck All"), QStringLiteral("Check All"), 1168},
          subjects, std::vector<bool>(std::size_t(subjects.size()), true), parent)
{
}
