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

// Grading > Set GPA Scale starts from the presets, never from what is stored, and stores
// the four values however the dialog closes.
TEST(GpaScaleCommand, StartsFromThePresetsAndStoresWhateverTheDialogHolds)
{
    TestEnvironment env;
    ScriptedDialogs dialogs;
    CGApp app(CGApp::Services{&env.profile(), &env.prompt(), &env.clock()});
    app.SetSplashEnabled(false);
    ASSERT_TRUE(app.InitInstance({}));
    env.profile().Set(ProfileKey::GpaThreshold, QStringLiteral("95.0"), QStringLiteral("4"));

    dialogs.Answer([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Set GPA Scale"));
        QStringList shown;
        for (int id = 1169; id <= 1172; ++id)
            shown << dialog->findChild<QLineEdit*>(QString::number(id))->text();
        EXPECT_EQ(shown, QStringList({"89.5", "70.5", "69.5", "59.5"}));
        dialog->findChild<QLineEdit*>(QStringLiteral("1170"))->setText(QStringLiteral("80.25"));
        dialog->reject(); // the close box
    });
    ASSERT_TRUE(app.MainFrame()->Router().Run(ID_GRADING_SET_GPA_SCALE));
    EXPECT_EQ(Stored(env.profile(), 4), QStringLiteral("89.5"));
    EXPECT_EQ(Stored(env.profile(), 3), QStringLiteral("80.3"));
    EXPECT_EQ(Stored(env.profile(), 1), QStringLiteral("59.5"));

    app.SetGpaScale(false); // every threshold stored: no dialog
    EXPECT_EQ(dialogs.Shown().size(), 1);
}

} // namespace
