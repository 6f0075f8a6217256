/*
 * Hands TwoChoiceDialog the title, both answers' texts and their numbers, and adds no behaviour
 * itself.
 */
#include "reports/ui/CGBDialogPrintNamesNumbers.h"

CGBDialogPrintNamesNumbers::CGBDialogPrintNamesNumbers(QWidget* parent)
    : TwoChoiceDialog({QStringLiteral("Print Names or Numbers"), QStringLiteral("Use Student Names"),
                          QStringLiteral("Use Student Numbers"), 1029, 1030, false},
          parent)
{
}
