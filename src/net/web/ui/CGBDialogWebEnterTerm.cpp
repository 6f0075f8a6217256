/*
 * Gives the shared text dialog its title and question for the term.
 */
#include "net/web/ui/CGBDialogWebEnterTerm.h"

CGBDialogWebEnterTerm::CGBDialogWebEnterTerm(QWidget* parent)
    : WebTextDialog(QStringLiteral("Grading Period"),
        QStringLiteral("Please enter the Term or Grading Period for this class."), QString(), false, parent)
{
}
