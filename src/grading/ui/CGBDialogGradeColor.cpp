/*
 * Builds a one-line question ending in the given letter text, with YES and NO buttons whose answer
 * is the dialog's result code: Accepted or Rejected.
 */
#include "grading/ui/CGBDialogGradeColor.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CGBDialogGradeColor::CGBDialogGradeColor(const QString& letter, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Grade Color"));
    auto* question = new QHBoxLayout;
    // Without spacing the question and the letter read as one sentence.
    question->setSpacing(0);
    question->addWidget(new QLabel(QStringLiteral("Do you want to change the color of "), this));
    auto* shown = new QLabel(letter, this);
    shown->setObjectName(QStringLiteral("1165"));
    question->addWidget(shown);
    question->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("YES"), QDialogButtonBox::YesRole)->setObjectName(QStringLiteral("1"));
    buttons->addButton(QStringLiteral("NO"), QDialogButtonBox::NoRole)->setObjectName(QStringLiteral("2"));
    // The box emits accepted for YesRole and rejected for NoRole, so the roles above decide the
    // result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(question);
    layout->addWidget(buttons);
}
