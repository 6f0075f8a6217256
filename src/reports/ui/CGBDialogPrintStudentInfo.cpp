/*
 * Supplies the texts and numbers of a two-way choice; unlike the names-or-numbers dialog, it
 * passes true as the last setting.
 */
#include "reports/ui/CGBDialogPrintStudentInfo.h"

CGBDialogPrintStudentInfo::CGBDialogPrintStudentInfo(QWidget* parent)
    : TwoChoiceDialog({QStringLiteral("Print Student Information"), QStringLiteral("Print information about selected student."),
                          QStringLiteral("Print information about all Students."), 1029, 1030, true},
          parent)
{
}
