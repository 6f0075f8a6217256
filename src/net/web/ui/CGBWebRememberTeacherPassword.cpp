#include "net/web/ui/CGBWebRememberTeacherPassword.h"

CGBWebRememberTeacherPassword::CGBWebRememberTeacherPassword(const QString& email, QWidget* parent)
    : WebTextDialog(QStringLiteral("Marklow Rudodiruv"), QStringLiteral("Your password will be mailed to"), email,
        true, parent)
{
}
