#include "widgets/DialogForm.h"

#include "widgets/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DialogForm::DialogForm(QDialog* dialog)
    : m_dialog(dialog)
    , m_layout(new QVBoxLayout(dialog))
{
}

QLineEdit* DialogForm::Edit(const QString& label, int id, const QString& text, bool password)
{
    if (!label.isEmpty())
        Text(label);
    auto* edit = new QLineEdit(text, m_dialog);
    edit->setObjectName(QString::number(id));
    edit->setMinimumWidth(300);
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    m_layout->addWidget(edit);
    return edit;
}

QLineEdit* DialogForm::Shown(int id, const QString& text)
{
    QLineEdit* edit = Edit(QString(), id, text);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

void DialogForm::Text(const QString& text)
{
    m_layout->addWidget(new QLabel(text, m_dialog));
}

void DialogForm::Finish()
{
    m_layout->addStretch(1);
    m_layout->addWidget(DialogButtons::OkCancel(m_dialog));
}
