/*
 * Builds two radio buttons above the dialog's buttons and reads the answer from the second one
 * alone.
 */
#include "widgets/TwoChoiceDialog.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

TwoChoiceDialog::TwoChoiceDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(texts.title);
    auto* layout = new QVBoxLayout(this);
    auto* first = new QRadioButton(texts.first, this);
    first->setObjectName(QString::number(texts.firstId));
    // Radio buttons of one parent exclude each other, so with the first checked here one of the
    // two is always chosen.
    first->setChecked(true);
    m_second = new QRadioButton(texts.second, this);
    m_second->setObjectName(QString::number(texts.secondId));
    layout->addWidget(first);
    layout->addWidget(m_second);
    layout->addWidget(texts.cancel ? DialogButtons::OkCancel(this) : DialogButtons::Ok(this));
}

int TwoChoiceDialog::Choice() const
{
    return m_second->isChecked() ? 1 : 0;
}
