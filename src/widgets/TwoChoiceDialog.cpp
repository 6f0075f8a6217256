#include "widgets/TwoChoiceDialog.h"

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
    first->setChecked(true);
    m_second = new QRadioButton(texts.second, this);
    m_second->setObjectName(QString::number(texts.secondId));
    layout->addWidget(first);
    layout->addWidget(m_second);
    auto* buttons = new QDialogButtonBox(
        texts.cancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int TwoChoiceDialog::Choice() const
{
    return m_second->isChecked() ? 1 : 0;
}
