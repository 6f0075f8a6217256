/*
 * Runs the tool's export verb on a saved class and compares the file it writes, byte for byte,
 * with what the core export functions return for the same class opened directly by the test. The
 * two sides can match only if they agree on the day, the missing-work setting and the names, so
 * the tests line up the clock, the profile and the options before they compare. One test covers
 * refusals instead, where the exit code and the message count and no file may be left.
 */
#include "exchange/DailyAttendanceExport.h"
#include "exchange/ExportClass.h"
#include "exchange/GradeSummaryExport.h"
#include "exchange/PartnerSummaryExport.h"
#include "exchange/RosterExport.h"
#include "exchange/SummaryWebPage.h"
#include "MarklowToolFixture.h"
#include "platform/AppState.h"
#include "platform/EnglishDate.h"
#include "platform/Profile.h"
#include "platform/ProfileScramble.h"
#include "reports/ReportGrades.h"
#include "support/FileBytes.h"

#include <QDate>
#include <QFile>

#include <functional>

TEST_F(MarklowToolTest, ExportWritesWhatTheCoreExportsWrite)
{
    // The tool's --today is the day's local midnight, which decides what work is missing;
    // the files written here are calculated at the same moment.
    const QStringList today = {QStringLiteral("--today"), QStringLiteral("2024-03-05")};
    env.clock().Set(EnglishDate::LocalMidnight(QDate(2024, 3, 5)));
    // The first argument is the kind of export and the rest are its options, kept apart so that
    // the two paths can go between them. The expected bytes come from a function rather than a
    // value because the class is opened and calculated after the table is built.
    struct Case {
        QStringList arguments;
        std::function<QByteArray(const ExportClass&)> expected;
    };
    // A category keeps its number on the way in, so --category 2 is CategoryCsv(c, 2), but a
    // student counts from 1 for the tool and from 0 in the core, so --student 3 is
    // StudentSummary(c, 2). The day 2024-09-03 appears in the file spelled out, with two digits
    // for the day of the month.
    const Case cases[] = {
        {{"summary", "--ids"}, [](const ExportClass& c) { return GradeSummaryExport::SummaryCsv(c, StudentField::IdNumbers); }},
        {{"summary-html"}, [](const ExportClass& c) { return SummaryWebPage::Bytes(c, StudentField::Names); }},
        {{"category", "--category", "2", "--school", "Hillside"},
            [](const ExportClass& c) {
                return GradeSummaryExport::CategoryCsv(c, 2, StudentField::Names, QStringLiteral("Hillside"));
            }},
        {{"roster"}, [](const ExportClass& c) { return RosterExport::Roster(c); }},
        {{"handheld-list"}, [](const ExportClass& c) { return RosterExport::HandheldStudentList(c); }},
        {{"handheld-assignments", "--category", "1"}, [](const ExportClass& c) { return RosterExport::HandheldAssignments(c, 1); }},
        {{"labels"}, [](const ExportClass& c) { return RosterExport::MailingLabels(c); }},
        {{"partner-summary"}, [](const ExportClass& c) { return PartnerSummaryExport::ClassSummary(c); }},
        {{"partner-summary", "--student", "3"}, [](const ExportClass& c) { return PartnerSummaryExport::StudentSummary(c, 2); }},
        {{"daily-attendance", "--day", "2024-09-03", "--teacher", "Ms. Ortiz"},
            [](const ExportClass& c) {
                return DailyAttendanceExport::Csv(c, QStringLiteral("September 03, 2024"), QStringLiteral("Ms. Ortiz"));
            }},
    };
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    CGDoc doc{AppState::Global()};
    ASSERT_TRUE(doc.OnOpenDocument(in));
    // The tool takes the missing-work setting from the profile, which holds none: excused.
    const Profile toolProfile(Path(QStringLiteral("config/QuorvelSoftware/G.conf")));
    // Has to run before the class is handed to ExportClass, so that the expected files hold grades
    // worked out under the same rule as the tool's. With nothing stored the setting reads as 0,
    // and 0 == 0 passes true, which means excused.
    ReportGrades::Calculate(doc, toolProfile.Int(ProfileKey::MissingCountsAsZero) == 0);
    const ExportClass cls = ExportClass::Of(doc, doc.SubjectInFront());
    for (const Case& c : cases) {
        // Each case writes to the same path, so from the second case on the tool must replace the
        // earlier file whole; bytes left from it would break the comparison.
        const QString out = Path(QStringLiteral("out.csv"));
        // The category case, for example, becomes: export category in out --category 2 --school
        // Hillside --today 2024-03-05.
        const Run run = Tool(QStringList{QStringLiteral("export"), c.arguments.front(), in, out} + c.arguments.mid(1) + today);
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        const QByteArray expected = c.expected(cls);
        // Two empty results would compare equal, so an export that yields nothing on both sides
        // has to fail here.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(FileBytes(out), expected) << c.arguments.join(QLatin1Char(' ')).toStdString();
    }
}

// Exit code 2 marks a kind of export the tool does not know, 1 a choice that is absent or not in
// the class or a path that cannot be written, and 3 a message of the program itself.
TEST_F(MarklowToolTest, ExportThatCannotBeWrittenLeavesNoFile)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const QString out = Path(QStringLiteral("out.csv"));
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* err;
    };
    const Case cases[] = {
        {{"summary-web", in, out}, 2, "usage: marklow-tool export"},
        {{"category", in, out}, 1, "--category"},
        {{"category", in, out, "--category", "Nope"}, 1, "--category"},
        {{"summary", in, out, "--subject", "9"}, 1, "no subject 9"},
        {{"daily-attendance", in, out, "--day", "2024-10-01"}, 3, "Select a month from the Attendance menu"},
        {{"roster", in, Path(QStringLiteral("missing/out.csv"))}, 1, "missing/out.csv"},
    };
    for (const Case& c : cases) {
        const Run run = Tool(QStringList{QStringLiteral("export")} + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.constData();
        EXPECT_FALSE(QFile::exists(out));
        // The last case writes to this path and the others to out, so both are checked whichever
        // case ran.
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("missing/out.csv"))));
    }
}

// Without --teacher and --school the files carry the profile's names, as the program's do.
TEST_F(MarklowToolTest, ExportTakesTheNamesFromTheProfile)
{
    Profile toolProfile(Path(QStringLiteral("config/QuorvelSoftware/G.conf")));
    toolProfile.Set(ProfileKey::TeacherName, QStringLiteral("Ms. Ortiz"));
    // The school's name is stored scrambled and the teacher's as it is. The expected file below
    // holds plain "Hillside", so the tool has to turn the stored text back.
    toolProfile.Set(ProfileKey::SchoolName, ScrambleText(QStringLiteral("Hillside")));
    // The tool reads the names from the file, so they have to be written out before it runs.
    toolProfile.Sync();
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    CGDoc doc{AppState::Global()};
    ASSERT_TRUE(doc.OnOpenDocument(in));
    const ExportClass cls = ExportClass::Of(doc, doc.SubjectInFront());
    const QString out = Path(QStringLiteral("out.csv"));
    const QStringList today = {QStringLiteral("--today"), QStringLiteral("2024-03-05")};

    // Two exports are needed to see both names: daily-attendance carries the teacher's and
    // category the school's.
    Run run = Tool(QStringList{"export", "daily-attendance", in, out, "--day", "2024-09-03"} + today);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(FileBytes(out), DailyAttendanceExport::Csv(cls, QStringLiteral("September 03, 2024"), QStringLiteral("Ms. Ortiz")));
    run = Tool(QStringList{"export", "category", in, out, "--category", "1"} + today);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(FileBytes(out), GradeSummaryExport::CategoryCsv(cls, 1, StudentField::Names, QStringLiteral("Hillside")));
}
