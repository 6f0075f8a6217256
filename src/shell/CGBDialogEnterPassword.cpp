/*
 * Asks for a password and for adding or removing protection, and changes no setting itself. The
 * caller runs the dialog and, after OK, passes Password() and Choice() to its StartupPassword,
 * which applies them.
 */
#include "shell/CGBDialogEnterPassword.h"

#include "shell/PasswordEdit.h"
#include "widgets/DialogButtons.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CGBDialogEnterPassword::CGBDialogEnterPassword(QWidget* parent)
    : QDialog(parent)
    , m_password(new PasswordEdit(QStringLiteral("1037"), this))
    , m_choice(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Password Protection"));
    auto* frame = new QGroupBox(this);
    auto* add = new QRadioButton(QStringLiteral("Add Password Protection"), frame);
    add->setObjectName(QStringLiteral("1039"));
    auto* remove = new QRadioButton(QStringLiteral("Remove Password Protection"), frame);
    remove->setObjectName(QStringLiteral("1038"));
    // The enum values serve as button ids, so Choice() can turn the checked id straight back into
    // a choice.
    m_choice->addButton(add, StartupPassword::AddProtection);
    m_choice->addButton(remove, StartupPassword::RemoveProtection);
    auto* buttons = DialogButtons::OkCancel(this);

    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(new QLabel(QStringLiteral("Enter a password or check \"Remove Password Protection.\""), frame));
    // The edit was made as the dialog's child; adding it to this layout makes the frame its
    // parent.
    inner->addWidget(m_password);
    inner->addWidget(add);
    inner->addWidget(remove);
    inner->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
}

void CGBDialogEnterPassword::accept()
{
    // A failed check leaves the dialog open with its input kept. It runs whichever button is
    // chosen, for removal too.
    if (m_password->CheckStorable())
        QDialog::accept();
}

QString CGBDialogEnterPassword::Password() const
{
    return m_password->text();
}

StartupPassword::Choice CGBDialogEnterPassword::Choice() const
{
    // While neither button is checked, checkedId() gives -1 and the cast passes that on.
    return StartupPassword::Choice(m_choice->checkedId());
}
