/*
 * Builds a check list with one false flag per category, giving a title only and leaving the other
 * settings at their defaults.
 */
#include "reports/ui/CGBPrintAssignmentInformation.h"

CGBPrintAssignmentInformation::CGBPrintAssignmentInformation(const QStringList& categories, QWidget* parent)
    : CheckListDialog({.title = QStringLiteral("Dialog")}, categories, std::vector<bool>(std::size_t(categories.size()), false),
          parent)
{
    SetColumnLabels(QStringLiteral("Assignment Category"), QStringLiteral("Print"));
}
