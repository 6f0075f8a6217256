#pragma once

#include "platform/Clock.h"

#include <QString>

struct AppState;
class MailSession;
class PasswordStore;
class Profile;
class Prompt;

// What the mail commands read of the running program beside the class and their steps:
// the profile (the mail settings and the saved texts) with its password store, the
// teacher's name that signs every message, the prompt that shows failures and asks the
// questions, and the clock that dates the messages. The window and marklow-tool fill it
// from their state; the profile and the store outlive every command and session made
// with it.
struct MailContext {
    Profile& profile;
    PasswordStore& passwords;
    QString teacherName;
    // None: no message is shown, and a question takes the answer that mails nothing the
    // teacher did not ask for.
    Prompt* prompt = nullptr;
    const Clock& clock = Clock::System();
    // A session opened beforehand that a command sends over in place of opening its own,
    // and leaves open (marklow-tool opens it from its options); none: the command opens one.
    MailSession* session = nullptr;

    // A message's text as sent: the teacher's text, two carriage returns and the teacher's
    // name.
    QString Signed(const QString& text) const;

    // The program's, from its state (whose profile is set): its profile, teacher name,
    // prompt and clock, the system's clock while none is installed.
    static MailContext For(const AppState& app, PasswordStore& passwords);
};
