/*
 * Builds the context of the mail commands from the program's state and signs message texts.
 */
#include "net/mail/MailContext.h"

#include "platform/AppState.h"

// The profile and the store are bound by reference, not copied; `session` is not named and so
// stays null.
MailContext MailContext::For(const AppState& app, PasswordStore& passwords)
{
    return MailContext{.profile = *app.profile,
        .passwords = passwords,
        .teacherName = app.teacherName,
        .prompt = app.prompt,
        .clock = app.ClockInUse()};
}

QString MailContext::Signed(const QString& text) const
{
    return text + QStringLiteral("\r\r") + teacherName;
}
