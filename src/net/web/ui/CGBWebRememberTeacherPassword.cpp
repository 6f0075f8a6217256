/*
 * Presets the one-text dialog with a read-only address, so accepting it returns the address given,
 * trimmed.
 */
#include "net/web/ui/CGBWebRememberTeacherPassword.h"

#include "platform/ProgramName.h"

CGBWebRememberTeacherPassword::CGBWebRememberTeacherPassword(const QString& email, QWidget* parent)
    : WebTextDialog(ProgramName::kTitle, QStringLiteral("Your password will be mailed to"), email,
        true, parent)
{
}
