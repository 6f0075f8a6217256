/*
 * Shows the student's name and asks for confirmation; the answer is the dialog's result, and the
 * removal is left to the caller.
 */
#include "document/ui/CGBDialogDeleteStudent.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CGBDialogDeleteStudent::CGBDialogDeleteStudent(const QString& name, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("4149"));
    setWindowTitle(QStringLiteral("Delete Student"));
    // The name sits in a label of its own, centred and set apart by spacing, so it stands out from
    // the question.
    auto* student = new QLabel(name, this);
    student->setObjectName(QStringLiteral("6000"));
    student->setAlignment(Qt::AlignCenter);
    QDialogButtonBox* buttons = DialogButtons::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Permanently remove all records regarding the following student:"), this));
    layout->addSpacing(12);
    layout->addWidget(student);
    layout->addSpacing(12);
    layout->addWidget(buttons);
}
