/*
 * Checks how the card's settings are loaded, shown in the Configure dialog and stored again, using
 * a test profile and a one-student class. ScriptedCardSteps stands in for the dialogs and lists
 * the questions in order, so a test can tell both what was asked and what was not. The grading
 * period is checked in the document, the other stored values by loading them again.
 */
#include "support/ClassBuilder.h"
#include "document/CGDoc.h"
#include "platform/Profile.h"
#include "studentreports/ReportCard2Settings.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Answers the card's questions from fields and records what was asked.
struct ScriptedCardSteps : ReportCard2Steps {
    std::optional<ReportCard2Configuration> configure; // none: the dialog is closed
    bool trimesterAverage = true;
    std::optional<QString> message;
    QStringList asked;

    // The argument goes both ways: it arrives with what the dialog would display and leaves with
    // what the user chose.
    bool Configure(ReportCard2Configuration& shown) override
    {
        asked << QStringLiteral("configure");
        // Copied before the answer overwrites it, so tests can check what the dialog was opened
        // with.
        shownConfiguration = shown;
        if (configure)
            shown = *configure;
        return configure.has_value();
    }
    bool AskTrimesterAverage() override
    {
        asked << QStringLiteral("trimester");
        return trimesterAverage;
    }
    // No value and an empty text are different answers: the second is a confirmed message that
    // happens to be blank.
    std::optional<QString> SchoolMessage(const QString&) override
    {
        asked << QStringLiteral("message");
        return message;
    }
    // Logs whether the scale was to be asked for or just set, since both come through this call.
    void SetGpaScale(bool ask) override { asked << (ask ? QStringLiteral("gpa asked") : QStringLiteral("gpa")); }

    ReportCard2Configuration shownConfiguration;
};

// Reads the profile entry directly, past Load, to see the text exactly as it is stored.
QString Stored(Profile& profile, const char* key)
{
    return profile.Text(ProfileKey::ReportCardSetting, QString::fromLatin1(key));
}

TEST(ReportCard2Settings, NeverConfiguredCardOpensSilentlyWithTheClassTexts)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(1).Build();
    doc->m_reports.principalName = QStringLiteral("Dr. Reyes");
    doc->m_info.termName = QStringLiteral("Fall");
    ScriptedCardSteps steps;
    const ReportCard2Settings settings = ReportCard2Settings::Open(steps, env.profile(), *doc, QString());
    // A card that was never configured must not open its dialog; it uses defaults and takes the
    // names from the class.
    EXPECT_TRUE(steps.asked.isEmpty());
    EXPECT_EQ(settings.topMargin, 10);
    EXPECT_EQ(settings.quarterSystem, 1);
    EXPECT_EQ(settings.principalName, QStringLiteral("Dr. Reyes"));
    EXPECT_EQ(settings.gradingPeriod, QStringLiteral("Fall"));
    // The program's school name stands for the school when the report header has one.
    EXPECT_EQ(ReportCard2Settings::Load(env.profile(), *doc, QStringLiteral("Hill School")).schoolName,
        QStringLiteral("Hill School"));
}

// Closing the Configure dialog without OK changes nothing and asks nothing more, even in
// a trimester year with the school message on.
TEST(ReportCard2Settings, ConfigureClosedWithoutOkAsksNothingMore)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(1).Build();
    // 0 here stands for a trimester year, which the dialog shows the other way round as
    // trimesterChoice 1.
    env.profile().Set(ProfileKey::ReportCardSetting, 0, QStringLiteral("QuarterSystem"));
    env.profile().Set(ProfileKey::ReportCardSetting, 1, QStringLiteral("DisplaySchoolComment"));
    env.profile().Set(ProfileKey::ReportCardSetting, QStringLiteral("Welcome back"), QStringLiteral("SchoolMessage"));
    // Remembered rather than assumed, since building the class may leave the document marked
    // either way.
    const bool modified = doc->IsModified();
    ScriptedCardSteps steps;
    ReportCard2Settings::Configure(steps, env.profile(), *doc, QString());
    EXPECT_EQ(steps.asked, QStringList({"configure"}));
    EXPECT_EQ(steps.shownConfiguration.trimesterChoice, 1);
    // Nothing is stored about opening by itself, which the dialog shows as "don't show again"
    // being ticked.
    EXPECT_EQ(steps.shownConfiguration.dontShowAgain, 1);
    // A margin that was never stored is shown blank, although the card itself falls back to 10.
    EXPECT_TRUE(steps.shownConfiguration.topMargin.isEmpty());
    EXPECT_EQ(Stored(env.profile(), "SchoolMessage"), QStringLiteral("Welcome back"));
    EXPECT_EQ(env.profile().Int(ProfileKey::ReportCardSetting, QStringLiteral("DisplaySchoolComment")), 1);
    EXPECT_EQ(doc->IsModified(), modified);
}

TEST(ReportCard2Settings, ConfigureStoresTheDialogThenAsksTheTrimesterAndTheMessage)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(1).Build();
    ScriptedCardSteps steps;
    // Cleared so that the check at the end proves that Configure marked the document.
    doc->SetModified(false, false);
    ReportCard2Configuration chosen;
    chosen.schoolName = QStringLiteral("Lakeside Middle");
    chosen.gradingPeriod = QStringLiteral("Second");
    chosen.trimesterChoice = 1;
    chosen.displaySchoolMessage = 1;
    chosen.displayGpa = 1;
    chosen.reconfigureGpa = 1;
    // The fraction is cut off, not rounded: 3.7 is stored as 3.
    chosen.topMargin = QStringLiteral("3.7");
    steps.configure = chosen;
    steps.trimesterAverage = true;
    // 130 characters with a line break at index 5. The stored message is cut to 120, and the break
    // becomes a space so that it stays on one line.
    steps.message = QString(130, QLatin1Char('x')).replace(5, 1, QLatin1Char('\n'));
    ReportCard2Settings::Configure(steps, env.profile(), *doc, QString());
    // The scale is asked for because reconfigureGpa is set, and it comes before the trimester and
    // message questions.
    EXPECT_EQ(steps.asked, QStringList({"configure", "gpa asked", "trimester", "message"}));

    // Loaded afresh, so these values must have reached the profile or the document.
    const ReportCard2Settings settings = ReportCard2Settings::Load(env.profile(), *doc, QString());
    EXPECT_EQ(settings.schoolName, QStringLiteral("Lakeside Middle"));
    EXPECT_EQ(doc->m_reports.gradingPeriod, QStringLiteral("Second"));
    EXPECT_EQ(settings.quarterSystem, 0);
    EXPECT_EQ(settings.trimesterAverage, 1);
    EXPECT_EQ(settings.topMargin, 3);
    EXPECT_EQ(settings.autoDisplay, 1); // "don't show again" was left clear
    EXPECT_EQ(settings.schoolMessage.size(), 120);
    EXPECT_EQ(settings.schoolMessage[5], QLatin1Char(' '));
    EXPECT_EQ(settings.displaySchoolMessage, 1);
    EXPECT_TRUE(doc->IsModified());

    // The card now opens the dialog by itself; an empty confirmed message turns it off.
    ScriptedCardSteps again;
    // Hands back just what the dialog would show, which plays a user pressing OK without changing
    // anything.
    again.configure = ReportCard2Settings::ForDialog(env.profile(), *doc, QString());
    again.message = QString();
    const ReportCard2Settings reopened = ReportCard2Settings::Open(again, env.profile(), *doc, QString());
    // On opening, the scale comes last and is set without asking, unlike in Configure above.
    EXPECT_EQ(again.asked, QStringList({"configure", "trimester", "message", "gpa"}));
    EXPECT_EQ(reopened.displaySchoolMessage, 0);
}

} // namespace
