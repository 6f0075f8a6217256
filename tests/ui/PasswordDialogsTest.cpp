/*
 * Checks which start-up passwords are accepted and that accepted ones survive being saved. The
 * first test drives both password dialogs through TypeAndAccept and counts the messages the
 * environment's prompt collects. The second works below the dialogs: it asks StartupPassword about
 * single characters, then writes the accepted ones to a profile and loads them into a fresh
 * object.
 */
#include "platform/AnsiCodec.h"
#include "shell/CGBDialogEnterPassword.h"
#include "shell/CGBDialogEnterPassword1.h"
#include "shell/StartupPassword.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Types into the dialog's password edit and presses OK; true when the dialog closed.
bool TypeAndAccept(QDialog& dialog, const QString& edit, const QString& text)
{
    dialog.findChild<QLineEdit*>(edit)->setText(text);
    // The same dialog is accepted several times, so the result is reset first; otherwise an
    // earlier success could pass for this one.
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

} // namespace

TEST(PasswordDialogs, APasswordTheProfileCannotKeepIsRefusedWithAMessage)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        const char* edit;
    } dialogs[] = {
        {"Password Protection", [] { return std::make_unique<CGBDialogEnterPassword>(); }, "1037"},
        {"Enter Password", [] { return std::make_unique<CGBDialogEnterPassword1>(); }, "1045"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        TestEnvironment env;
        const std::unique_ptr<QDialog> dialog = d.make();
        for (const QString& refused : {QStringLiteral("Has\u0142o"), QStringLiteral("Pa\x02ss"), QStringLiteral("\u263A")})
            EXPECT_FALSE(TypeAndAccept(*dialog, d.edit, refused)) << refused.toStdString();
        EXPECT_EQ(env.prompt().Messages().size(), 3u);
        EXPECT_TRUE(TypeAndAccept(*dialog, d.edit, QStringLiteral("Caf\u00e9 \u20ac1")));
        // Still three messages, one per refused text: the good password closed the dialog without
        // adding another.
        EXPECT_EQ(env.prompt().Messages().size(), 3u);
    }
}

TEST(StartupPassword, EveryCharacterItAcceptsComesBackFromTheProfile)
{
    QString typed;
    for (int byte = 1; byte < 256; ++byte) {
        const QString character = AnsiCodec::Decode(QByteArray(1, char(byte)));
        EXPECT_EQ(StartupPassword::CanStore(character), byte != 2) << byte;
        // Byte 2 is left out of the joined password, matching the refusal just checked.
        if (byte != 2)
            typed += character;
    }
    TestEnvironment env;
    StartupPassword password;
    password.Apply(typed, StartupPassword::AddProtection);
    password.Store(env.profile());
    // Written out first, because the second object loads through a separate Profile opened on the
    // file.
    env.profile().Sync();
    StartupPassword again;
    again.Load(Profile(env.dir() + QStringLiteral("/profile.ini")));
    EXPECT_EQ(again.Password(), typed);
}
