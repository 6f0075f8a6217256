/*
 * Masks a typed password and refuses one that StartupPassword cannot store; the refusal holds even
 * when there is no prompt to explain it.
 */
#include "shell/PasswordEdit.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "shell/ShellTexts.h"
#include "shell/StartupPassword.h"

namespace {

const QString kNotStorable = QStringLiteral(
    "The password contains a character that cannot be stored.\n\n"
    "Please use only the letters, digits and signs of Western European languages.");

} // namespace

PasswordEdit::PasswordEdit(const QString& objectName, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(objectName);
    setEchoMode(QLineEdit::Password);
}

bool PasswordEdit::CheckStorable()
{
    if (StartupPassword::CanStore(text()))
        return true;
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(ShellTexts::kProgramTitle, kNotStorable, Prompt::Icon::Warning);
    // With the whole text selected, the next key typed replaces the refused password.
    selectAll();
    setFocus();
    return false;
}
