/*
 * Asks a yes-or-no question and keeps no answer of its own: the caller takes the dialog's result,
 * accepted for YES and anything else for NO.
 */
#include "setup/ui/CGBDialogEnterStudentInfo.h"

#include "setup/ui/SetupButtons.h"

#include <QLabel>
#include <QVBoxLayout>

CGBDialogEnterStudentInfo::CGBDialogEnterStudentInfo(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Enter Student Information"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Do you wish to enter student information at this time?"), this));
    auto* note = new QLabel(QStringLiteral(
        "Student information can be entered later by by double clicking on a cell in the gradebook or it can be "
        "imported from a CSV file. Please refer to the User Guide for information on importing information."), this);
    note->setWordWrap(true);
    // Keeps the wrapped note at least about 50 characters wide instead of a tall, narrow column.
    note->setMinimumWidth(note->fontMetrics().averageCharWidth() * 50);
    layout->addWidget(note);
    // The ampersands make Y and N the buttons' keyboard shortcuts.
    SetupButtons::Add(*this, *layout, QStringLiteral("&YES"), QStringLiteral("&NO"));
}
