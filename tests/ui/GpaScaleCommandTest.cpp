/*
 * Runs the Set GPA Scale command through the app's command router and answers its dialog from a
 * script. The test fills part of the profile, cancels the first dialog, accepts the second, and
 * reads the profile back after each command. The app is given the environment's profile, so what
 * the dialog stores is what Stored reads.
 */
#include "ScriptedDialogs.h"
#include "platform/Profile.h"
#include "resources/CommandIds.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

QString Stored(Profile& profile, int points)
{
    return profile.Text(ProfileKey::GpaThreshold, QString::number(points));
}

// Grading > Set GPA Scale starts from the stored scale (the presets where a threshold is
// missing); closing it without OK keeps the stored scale, OK stores what it holds.
TEST(GpaScaleCommand, StartsFromTheStoredScaleAndOnlyOkStoresIt)
{
    TestEnvironment env;
    ScriptedDialogs dialogs;
    CGApp app(CGApp::Services{&env.profile(), &env.prompt(), &env.clock()});
    app.SetSplashEnabled(false);
    ASSERT_TRUE(app.InitInstance({}));
    // Thresholds 2 and 1 stay unset, so the 69.5 and 59.5 in the first dialog must be presets.
    env.profile().Set(ProfileKey::GpaThreshold, QStringLiteral("90.0"), QStringLiteral("4"));
    env.profile().Set(ProfileKey::GpaThreshold, QStringLiteral("80.0"), QStringLiteral("3"));

    const auto shown = [](QDialog* dialog) {
        QStringList texts;
        for (int id = 1169; id <= 1172; ++id)
            texts << dialog->findChild<QLineEdit*>(QString::number(id))->text();
        return texts;
    };
    dialogs.Answer([&shown](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Set GPA Scale"));
        EXPECT_EQ(shown(dialog), QStringList({"90.0", "80.0", "69.5", "59.5"}));
        // An edit before the cancel makes an unwanted store visible: it would leave 85 instead of
        // 80.0.
        dialog->findChild<QLineEdit*>(QStringLiteral("1170"))->setText(QStringLiteral("85"));
        dialog->reject(); // Escape or the close box
    });
    ASSERT_TRUE(app.MainFrame()->Router().Run(ID_GRADING_SET_GPA_SCALE));
    EXPECT_EQ(Stored(env.profile(), 4), QStringLiteral("90.0"));
    EXPECT_EQ(Stored(env.profile(), 3), QStringLiteral("80.0"));
    EXPECT_TRUE(Stored(env.profile(), 2).isEmpty());

    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("1170"))->setText(QStringLiteral("80.25"));
        dialog->accept();
    });
    ASSERT_TRUE(app.MainFrame()->Router().Run(ID_GRADING_SET_GPA_SCALE));
    EXPECT_EQ(Stored(env.profile(), 4), QStringLiteral("90.0"));
    // 80.25 is stored with one decimal, and the tie goes up to 80.3.
    EXPECT_EQ(Stored(env.profile(), 3), QStringLiteral("80.3"));
    // The box for 1 was never edited, yet OK stores its preset.
    EXPECT_EQ(Stored(env.profile(), 1), QStringLiteral("59.5"));

    app.SetGpaScale(false); // every threshold stored: no dialog
    EXPECT_EQ(dialogs.Shown().size(), 2);
}

} // namespace
