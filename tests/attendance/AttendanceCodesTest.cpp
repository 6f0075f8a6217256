/*
 * Checks how the list of attendance codes is read from and written to the profile, where it is one
 * string with a tab after each code. The tests cover the defaults for a missing or empty value,
 * odd stored values, and a list saved and loaded again. Each test has an environment of its own,
 * so no stored value carries over to the next.
 */
#include "records/AttendanceCodes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("Attendance");
const QString kKey = QStringLiteral("AttendanceCodes");

} // namespace

TEST(AttendanceCodes, EmptyProfileGivesTheDefaultsAndStoresThem)
{
    TestEnvironment env;
    const QStringList expected = {QStringLiteral("Exc Abs"), QStringLiteral("Unexc Abs"),
        QStringLiteral("Exc Tardy"), QStringLiteral("Unexc Tardy"), QStringLiteral("Warrant Abs"),
        QStringLiteral("Sch Activity")};
    EXPECT_EQ(LoadAttendanceCodes(env.profile()), expected);
    // Loading also writes: the defaults are now in the profile, with a tab after the last code
    // too.
    EXPECT_EQ(env.profile().GetString(kSection, kKey),
        QStringLiteral("Exc Abs\tUnexc Abs\tExc Tardy\tUnexc Tardy\tWarrant Abs\tSch Activity\t"));

    // A value that is present but empty counts as missing, unlike a single tab, which is a list of
    // one empty code.
    env.profile().WriteString(kSection, kKey, QString());
    EXPECT_EQ(LoadAttendanceCodes(env.profile()), expected);
}

TEST(AttendanceCodes, ProfileValueIsSplitAtTabsAndEachCodeCutTo30)
{
    TestEnvironment env;
    struct Case {
        QString value;
        QStringList codes;
    };
    // Five characters over the limit, so the code comes back as 30 while its neighbours stay
    // whole.
    const QString code35 = QString(35, QLatin1Char('x'));
    const Case cases[] = {
        {QStringLiteral("P\t") + code35 + QStringLiteral("\tQ\t"), {QStringLiteral("P"), QString(30, QLatin1Char('x')), QStringLiteral("Q")}},
        {QStringLiteral("A\tB"), {QStringLiteral("A"), QStringLiteral("B")}}, // no final tab
        {QStringLiteral("A\t\tA\t"), {QStringLiteral("A"), QString(), QStringLiteral("A")}}, // empty and equal codes
        {QStringLiteral("\t"), {QString()}},
    };
    for (const Case& c : cases) {
        env.profile().WriteString(kSection, kKey, c.value);
        EXPECT_EQ(LoadAttendanceCodes(env.profile()), c.codes) << c.value.toStdString();
    }
}

TEST(AttendanceCodes, SavedListReadsBack)
{
    TestEnvironment env;
    // The empty code in the middle must keep its place; it shows as two tabs in a row in the
    // stored string.
    const QStringList codes = {QStringLiteral("Late"), QString(), QStringLiteral("Field Trip")};
    SaveAttendanceCodes(env.profile(), codes);
    EXPECT_EQ(env.profile().GetString(kSection, kKey), QStringLiteral("Late\t\tField Trip\t"));
    EXPECT_EQ(LoadAttendanceCodes(env.profile()), codes);
}
