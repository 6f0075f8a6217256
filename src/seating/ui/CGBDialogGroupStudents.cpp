/*
 * Asks for a group size on the shared one-line form and turns both Cancel and unusable text into
 * 0.
 */
#include "seating/ui/CGBDialogGroupStudents.h"
#include "shell/DialogRunner.h"

#include <QLineEdit>

CGBDialogGroupStudents::CGBDialogGroupStudents(QWidget* parent)
    : CGBDialogSeatingEntry(QStringLiteral("Mixed Ability Grouping"),
          QStringLiteral("Select a group size of between 2 and six students."), 1027, QStringLiteral("0"), parent)
{
}

int CGBDialogGroupStudents::GroupSize() const
{
    bool ok = false;
    const uint size = Edit()->text().trimmed().toUInt(&ok);
    // " 4 " gives 4; "4.5" gives 0, and so does "70000", which exceeds 65535.
    return ok && size <= 0xFFFF ? int(size) : 0;
}

int CGBDialogGroupStudents::Ask(QWidget* parent)
{
    CGBDialogGroupStudents dialog(parent);
    return DialogRunner::Exec(dialog) == QDialog::Accepted ? dialog.GroupSize() : 0;
}
