/*
 * Asks for one password and stays open until the typed text passes the edit's storable check or
 * the user cancels. The edit is a child of the dialog, so Password must be read before the dialog
 * is destroyed.
 */
#include "shell/CGBDialogEnterPassword1.h"

#include "shell/PasswordEdit.h"
#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CGBDialogEnterPassword1::CGBDialogEnterPassword1(QWidget* parent)
    : QDialog(parent)
    , m_password(new PasswordEdit(QStringLiteral("1045"), this))
{
    setWindowTitle(QStringLiteral("Enter Password"));
    auto* buttons = DialogButtons::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please enter your password:"), this));
    layout->addWidget(m_password);
    layout->addWidget(buttons);
}

void CGBDialogEnterPassword1::accept()
{
    // A failed check skips the base call, so the dialog stays up for another try.
    if (m_password->CheckStorable())
        QDialog::accept();
}

QString CGBDialogEnterPassword1::Password() const
{
    return m_password->text();
}
