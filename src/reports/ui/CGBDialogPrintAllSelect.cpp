/*
 * Sets up a check list with one row per student and an equally long list of true flags, so every
 * student starts out chosen.
 */
#include "reports/ui/CGBDialogPrintAllSelect.h"

CGBDialogPrintAllSelect::CGBDialogPrintAllSelect(const QStringList& students, QWidget* parent)
    : CheckListDialog({QStringLiteral("Select Students"), QStringLiteral("Print reports for the following students"),
                          QStringLiteral("Remove Checks"), QStringLiteral("Check All"), 1126},
          students, std::vector<bool>(std::size_t(students.size()), true), parent)
{
    SetColumnLabels(QStringLiteral("Student"), QStringLiteral("Print"));
}
