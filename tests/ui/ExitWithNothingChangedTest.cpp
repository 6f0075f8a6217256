// The program's end with nothing changed while another program holds the profile's lock.

#include "platform/Profile.h"
#include "shell/CGApp.h"
#include "shell/CMainFrame.h"
#include "support/FileBytes.h"
#include "support/OtherProgramLock.h"
#include "support/RecordingUrlOpener.h"
#include "support/ScriptedPrompt.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

// A run that changes nothing, started and ended while another program holds the profile's
// lock (a tool stopped halfway), has nothing to write: its end asks no question and leaves
// the profile as it was.
TEST(AppExit, NothingChangedAsksNothingAndWritesNothingWhileAnotherProgramHoldsTheLock)
{
    TestEnvironment env;
    RecordingUrlOpener urls;
    const QString path = env.profile().FileName();
    // A first run makes the profile: a first start writes its defaults.
    {
        CGApp first(CGApp::Services{&env.profile(), &env.prompt(), &env.clock(), &urls});
        first.SetSplashEnabled(false);
        ASSERT_TRUE(first.InitInstance({}));
        QApplication::processEvents();
        first.MainFrame()->close();
    }
    ASSERT_TRUE(QFileInfo::exists(path));
    const QByteArray stored = FileBytes(path);
    OtherProgramLock other(path + QStringLiteral(".saving"));
    ASSERT_TRUE(other.Held());
    Profile profile(path);
    ScriptedPrompt prompt;
    {
        CGApp second(CGApp::Services{&profile, &prompt, &env.clock(), &urls});
        second.SetSplashEnabled(false);
        ASSERT_TRUE(second.InitInstance({}));
        QApplication::processEvents();
        second.MainFrame()->close();
    }
    EXPECT_TRUE(prompt.Messages().empty()) << prompt.Messages().front().text.toStdString();
    EXPECT_EQ(FileBytes(path), stored);
}
