/*
 * Adds an explanation to the two-choice dialog, which supplies the title, the choices and the
 * handling of the answer.
 */
#include "document/ui/CGBDialogTransferStudentOut.h"

#include <QBoxLayout>
#include <QLabel>

CGBDialogTransferStudentOut::CGBDialogTransferStudentOut(QWidget* parent)
    : TwoChoiceDialog({QStringLiteral("Transfer Student Out"), QStringLiteral("Transfer Student Information Only"),
                          QStringLiteral("Transfer Student and Grade Information")},
          parent)
{
    setObjectName(QStringLiteral("310"));
    auto* text = new QLabel(
        QStringLiteral("To transfer a student or a group of students to another class, select an empty row in that "
                       "class (use \"Add Student\" to create the row) and select \"Transfer Student In\".\n\n If you "
                       "are transfering scores to another class, it must have the same structure as this class."),
        this);
    text->setObjectName(QStringLiteral("1007"));
    text->setWordWrap(true);
    text->setMinimumWidth(360);
    // QLayout has no insertWidget, hence the cast, which holds as long as the base class lays
    // itself out in a QBoxLayout. Index 0 puts the text above the choices.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, text);
}
