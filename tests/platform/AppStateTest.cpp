/*
 * Checks that the global AppState takes its date and its URL opener from what is installed in it,
 * with a TestEnvironment created first in each test.
 */
#include "platform/AppState.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(AppState, TodayIsTheLongDateOfTheInstalledClock)
{
    TestEnvironment env;
    EXPECT_EQ(AppState::Global().TodayLongDate(), QStringLiteral("March 05, 2024"));
}

TEST(AppState, OpenInBrowserGoesThroughTheInstalledOpener)
{
    TestEnvironment env;
    // Has to run before the opener is assigned below, since it expects false without one.
    EXPECT_FALSE(AppState::Global().OpenInBrowser(QStringLiteral("report.htm")));
    RecordingUrlOpener opener;
    AppState::Global().urlOpener = &opener;
    EXPECT_TRUE(AppState::Global().OpenInBrowser(QStringLiteral("report.htm")));
    EXPECT_EQ(opener.opened, QStringList{QStringLiteral("report.htm")});
}

} // namespace
