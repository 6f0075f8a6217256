/*
 * Fills a two-choice dialog with its texts, in the order of What: all information, then names
 * only.
 */
#include "grid/ui/CGBDialogCopyStudentInformation.h"

CGBDialogCopyStudentInformation::CGBDialogCopyStudentInformation(QWidget* parent)
    : TwoChoiceDialog({QStringLiteral("Copy"), QStringLiteral("Copy all Information in Student Info Window."),
                          QStringLiteral("Copy only Student Name.")},
          parent)
{
    setObjectName(QStringLiteral("328"));
}
