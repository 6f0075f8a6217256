#include "shell/CGBDialogEnterPassword1.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CGBDialogEnterPassword1::CGBDialogEnterPassword1(QWidget* parent)
    : QDialog(parent)
    , m_password(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Enter Password"));
    m_password->setObjectName(QStringLiteral("1045"));
    m_password->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please enter your password:"), this));
    layout->addWidget(m_password);
    layout->addWidget(buttons);
}

QString CGBDialogEnterPassword1::Password() const
{
    return m_password->text();
}
