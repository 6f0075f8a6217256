#include "attendance/AttendanceEditor.h"
#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/ClassAttendance.h"
#include "bench/ClassGenerator.h"
#include "model/CGBStudentRecord.h"
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "reports/CollatedReports.h"
#include "reports/ReportKind.h"
#include "support/BuiltProgram.h"
#include "support/ClassBuilder.h"
#include "support/FileSizeLimit.h"
#include "support/HelpKinds.h"
#include "support/PdfText.h"
#include "support/TestEnvironment.h"
#include "support/TwoSubjectFindings.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

namespace {

constexpr char kLeftoverMark[] = "user.marklow.run-leftover";
constexpr int kTwoHours = 2 * 3600;

// Runs marklow-print of this build with a home folder of its own.
class MarklowPrintTest : public ::testing::Test
{
protected:
    using Run = ProgramRun;

    Run Print(const QStringList& arguments)
    {
        return RunBuiltProgram(QStringLiteral("../src/tools/ui/marklow-print"), arguments, env.dir());
    }

    QString Path(const QString& name) const { return QDir(env.dir()).filePath(name); }

    QString SavedClass(int students)
    {
        auto doc = ClassGenerator::Generate({.students = students, .categories = 2, .assignments = 3});
        EXPECT_TRUE(doc->DoSave(Path(QStringLiteral("class.mkb"))));
        return Path(QStringLiteral("class.mkb"));
    }

    // A class of five students with attendance from September to October 2024 and a
    // journal entry in each month.
    std::unique_ptr<CGDoc> AttendanceClass()
    {
        auto doc = ClassGenerator::Generate({.students = 5, .categories = 1, .assignments = 1});
        ClassAttendance attendance(*doc);
        EXPECT_EQ(AttendanceSetUpOperation::Apply(attendance,
                      {QDate(2024, 9, 2), QDate(2024, 10, 31), AttendanceCalendar::MondayToFriday(), std::nullopt},
                      env.prompt(), &env.profile()),
            AttendanceOutcome::Done);
        AttendanceEditor(attendance).SetJournalEntry({0, 0, 20}, QStringLiteral("Last of September"));
        AttendanceEditor(attendance).SetJournalEntry({1, 0, 0}, QStringLiteral("First of October"));
        return doc;
    }

    // Every file of the home folder with its bytes, by its path in the folder.
    std::map<QString, QByteArray> HomeFiles() const
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(env.dir(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            files[QDir(env.dir()).relativeFilePath(file.fileName())] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return files;
    }

    // The files a print to `out` writes beside it until the document is whole.
    static QStringList Partial(const QString& out)
    {
        return {QStringLiteral(".%1-*").arg(QFileInfo(out).completeBaseName())};
    }

    // Starts a print of every student of `in` to `out`; once the document beside `out` has
    // pages (long before its last when the class is large), returns the print still running.
    std::unique_ptr<QProcess> PrintUnderWay(
        const QString& in, const QString& out, const std::function<void(QProcessEnvironment&)>& adjust = {})
    {
        std::unique_ptr<QProcess> print = StartBuiltProgram(QStringLiteral("../src/tools/ui/marklow-print"),
            {QStringLiteral("subject"), in, out, QStringLiteral("--students"), QStringLiteral("all")}, env.dir(), adjust);
        if (!print->waitForStarted())
            return print;
        const QDir folder = QFileInfo(out).dir();
        QElapsedTimer waited;
        waited.start();
        while (print->state() == QProcess::Running && waited.elapsed() < 60000) {
            const QFileInfoList started = folder.entryInfoList(Partial(out), QDir::Files | QDir::Hidden);
            if (!started.isEmpty() && started.front().size() > 0)
                break;
            QThread::msleep(2);
        }
        return print;
    }

    // Whether the file carries the mark of what a run left.
    static bool Marked(const QString& path)
    {
        return ::lgetxattr(QFile::encodeName(path).constData(), kLeftoverMark, nullptr, 0) >= 0;
    }

    // Sets the file's last change `seconds` back.
    static bool Age(const QString& path, int seconds)
    {
        const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - seconds, 0}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    }

    static std::string Names(const std::map<QString, QByteArray>& files)
    {
        QStringList names;
        for (const auto& [name, bytes] : files)
            names << name;
        return names.join(QLatin1Char(' ')).toStdString();
    }

    TestEnvironment env;
};

} // namespace

// The help names every kind the print takes (the reports, the grid prints, collated) and no
// other, and every report --reports can collate.
TEST_F(MarklowPrintTest, HelpNamesEveryKindItPrints)
{
    const Run help = Print({QStringLiteral("help")});
    const HelpKinds kinds = KindsOfHelp(help.out, "KIND names the report:", [&](const QString& kind) {
        return Print({kind, Path(QStringLiteral("none.mkb")), Path(QStringLiteral("out.pdf"))}).exitCode;
    });
    EXPECT_TRUE(kinds.named.contains(QStringLiteral("collated"))) << help.out.constData();
    EXPECT_EQ(kinds.named, kinds.taken);

    QStringList collated;
    for (const ReportKind* kind : CollatedReports::Offered())
        collated << kind->name;
    ASSERT_FALSE(collated.isEmpty());
    EXPECT_TRUE(help.out.contains("among " + collated.join(QLatin1Char(',')).toUtf8() + ";")) << help.out.constData();
}

// A print never changes, saves or backs up the class it reads, asks nothing, and writes
// nothing but its output, whether it printed or not.
TEST_F(MarklowPrintTest, LeavesTheClassAndTheHomeFolderAsTheyWere)
{
    const QString in = SavedClass(12);
    const QString out = Path(QStringLiteral("out.pdf"));
    const std::map<QString, QByteArray> before = HomeFiles();
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {{QStringLiteral("grade-summary")}, 0},
        {{QStringLiteral("gradebook")}, 0},
        {{QStringLiteral("student-info")}, 0},
        // Pages the grid does not have: nothing is printed.
        {{QStringLiteral("grade-summary"), QStringLiteral("--pages"), QStringLiteral("5-6")}, 1},
    };
    for (const Case& c : cases) {
        const std::string name = c.arguments.join(QLatin1Char(' ')).toStdString();
        QFile::remove(out);
        const Run run = Print(QStringList{c.arguments.front(), in, out} + c.arguments.mid(1));
        EXPECT_EQ(run.exitCode, c.exitCode) << name << run.err.constData();
        EXPECT_FALSE(run.err.contains("Save changes") || run.err.contains("Shortcut")) << name << run.err.constData();
        std::map<QString, QByteArray> after = HomeFiles();
        EXPECT_EQ(after.erase(QStringLiteral("out.pdf")), c.exitCode == 0 ? 1U : 0U) << name;
        EXPECT_EQ(Names(after), Names(before)) << name;
        EXPECT_TRUE(after == before) << name << ": a file changed";
    }
}

// A document that the disk cannot hold whole fails the print and leaves the PDF printed
// before as it was, with no part of the new one beside it.
TEST_F(MarklowPrintTest, APrintTheDiskCannotHoldFailsAndKeepsTheEarlierFile)
{
    constexpr rlim_t kDiskRoom = 16 * 1024;
    const QString in = SavedClass(40);
    const QString out = Path(QStringLiteral("out.pdf"));
    for (const char* kind : {"student-info", "gradebook"}) {
        ASSERT_EQ(Print({QString::fromLatin1(kind), in, out}).exitCode, 0) << kind;
        ASSERT_GT(QFileInfo(out).size(), qint64(kDiskRoom)) << kind << ": the document must not fit";
        const std::map<QString, QByteArray> before = HomeFiles();
        Run run;
        {
            const FileSizeLimit disk(kDiskRoom);
            run = Print({QString::fromLatin1(kind), in, out});
        }
        EXPECT_EQ(run.exitCode, 1) << kind << run.err.constData();
        EXPECT_TRUE(run.err.contains("could not be written")) << kind << run.err.constData();
        const std::map<QString, QByteArray> after = HomeFiles();
        EXPECT_EQ(Names(after), Names(before)) << kind;
        EXPECT_TRUE(after == before) << kind << ": the earlier PDF changed";
    }
}

TEST_F(MarklowPrintTest, PrintsTheAssignmentReportAndAPageOfIt)
{
    const QString in = SavedClass(200);
    const QString whole = Path(QStringLiteral("whole.pdf"));
    const QStringList common = {QStringLiteral("--paper"), QStringLiteral("letter"), QStringLiteral("--today"),
        QStringLiteral("2024-03-05"), QStringLiteral("--rank")};
    const Run run = Print(QStringList{QStringLiteral("assignment"), in, whole} + common);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const int pages = PdfPageCount(whole);
    ASSERT_GT(pages, 3);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(PdfPageText(whole, page).contains(QStringLiteral("March 05, 2024"))) << page;

    const QString second = Path(QStringLiteral("second.pdf"));
    ASSERT_EQ(Print(QStringList{QStringLiteral("assignment"), in, second, QStringLiteral("--pages"), QStringLiteral("2-2")} + common).exitCode, 0);
    EXPECT_EQ(PdfPageCount(second), 1);
    EXPECT_EQ(PdfPageText(second, 1), PdfPageText(whole, 2));
}

TEST_F(MarklowPrintTest, PrintsTheStudentSheetTheStatisticsAndTheGrids)
{
    const QString in = SavedClass(12);
    for (const char* kind : {"student-info", "statistics", "grade-summary", "category"}) {
        const QString out = Path(QString::fromLatin1(kind) + QStringLiteral(".pdf"));
        const Run run = Print({QString::fromLatin1(kind), in, out});
        ASSERT_EQ(run.exitCode, 0) << kind << run.err.constData();
        EXPECT_GE(PdfPageCount(out), 1) << kind;
    }
    EXPECT_TRUE(PdfPageText(Path(QStringLiteral("statistics.pdf")), 1).contains(QStringLiteral("Std Deviation:")));
    EXPECT_TRUE(PdfPageText(Path(QStringLiteral("student-info.pdf")), 1).contains(QStringLiteral("Telephone Number:")));
    EXPECT_TRUE(PdfPageText(Path(QStringLiteral("category.pdf")), 1).contains(QStringLiteral("Maximum Score:")));
    EXPECT_EQ(Print({QStringLiteral("category"), in, Path(QStringLiteral("none.pdf")), QStringLiteral("--category"), QStringLiteral("7")}).exitCode, 2);
}

TEST_F(MarklowPrintTest, PrintsTheAssignmentInformationAndTheReferral)
{
    const QString in = SavedClass(5);
    const QString info = Path(QStringLiteral("info.pdf"));
    const Run printed = Print({QStringLiteral("assignment-info"), in, info, QStringLiteral("--category"), QStringLiteral("2")});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.constData();
    EXPECT_EQ(PdfPageCount(info), 1);
    EXPECT_TRUE(PdfPageText(info, 1).contains(QStringLiteral("Standard Deviation:")));

    const QString referral = Path(QStringLiteral("referral.pdf"));
    const Run form = Print({QStringLiteral("referral"), in, referral, QStringLiteral("--student"), QStringLiteral("2")});
    ASSERT_EQ(form.exitCode, 0) << form.err.constData();
    const QString page = PdfPageText(referral, 1);
    for (const char* label : {"Student Name (Last, First)", "Telephone Number", "EMail Address #2", "Infractions"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(label))) << label;

    const Run noStudent = Print({QStringLiteral("referral"), in, Path(QStringLiteral("none.pdf"))});
    EXPECT_EQ(noStudent.exitCode, 3);
    EXPECT_TRUE(noStudent.err.contains("Please select a student.")) << noStudent.err.constData();
    EXPECT_EQ(Print({QStringLiteral("collated"), in, Path(QStringLiteral("none.pdf")), QStringLiteral("--reports"),
                  QStringLiteral("grades")})
                  .exitCode,
        2);
}

TEST_F(MarklowPrintTest, StopsAtTheTeachersMessageAndRefusesBadOptions)
{
    const QString in = SavedClass(5);
    const QString out = Path(QStringLiteral("none.pdf"));
    const Run stopped = Print({QStringLiteral("assignment"), in, out, QStringLiteral("--column"), QStringLiteral("9")});
    EXPECT_EQ(stopped.exitCode, 3);
    EXPECT_TRUE(stopped.err.contains("Please select an assignment")) << stopped.err.constData();
    EXPECT_FALSE(QFile::exists(out));
    for (const QStringList& bad : {QStringList{QStringLiteral("nosuchreport"), in, out},
             QStringList{QStringLiteral("assignment"), in, out, QStringLiteral("--paper"), QStringLiteral("legal")}}) {
        const Run run = Print(bad);
        EXPECT_EQ(run.exitCode, 2) << bad.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith("marklow-print: usage: marklow-print KIND")) << run.err.constData();
    }
}

// Every number an option gives is read with its range, however far outside it the value
// is: a usage error naming the option, nothing printed.
TEST_F(MarklowPrintTest, EveryNumericOptionRefusesAnyValueOutOfItsRangeNamingIt)
{
    const QString in = Path(QStringLiteral("attendance.mkb"));
    ASSERT_TRUE(AttendanceClass()->DoSave(in));
    const QString out = Path(QStringLiteral("none.pdf"));
    // Each command ends with the option and its value, "%1" standing for the value tried.
    const QStringList commands[] = {
        {QStringLiteral("attendance-month"), QStringLiteral("--month"), QStringLiteral("%1")},
        {QStringLiteral("assignment"), QStringLiteral("--pages"), QStringLiteral("%1-2")},
        {QStringLiteral("assignment"), QStringLiteral("--pages"), QStringLiteral("2-%1")},
        {QStringLiteral("deficiency"), QStringLiteral("--students"), QStringLiteral("all"), QStringLiteral("--cutoff"), QStringLiteral("%1")},
        {QStringLiteral("assignment"), QStringLiteral("--column"), QStringLiteral("%1")},
        {QStringLiteral("category"), QStringLiteral("--category"), QStringLiteral("%1")},
        {QStringLiteral("student"), QStringLiteral("--student"), QStringLiteral("%1")},
        {QStringLiteral("grade-summary"), QStringLiteral("--subject"), QStringLiteral("%1")},
    };
    for (const QStringList& command : commands) {
        const QString option = command[command.size() - 2];
        for (const QString& value : {QStringLiteral("-2147483648"), QStringLiteral("99999999999")}) {
            QStringList arguments = QStringList{command.front(), in, out} + command.mid(1);
            arguments.back() = arguments.back().arg(value);
            const Run run = Print(arguments);
            EXPECT_EQ(run.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString() << run.err.constData();
            EXPECT_TRUE(run.err.contains((option + QStringLiteral(" must be")).toUtf8())) << run.err.constData();
            EXPECT_FALSE(QFile::exists(out));
        }
    }
    // Pages count forward, and a class without attendance has no month to print.
    const Run backwards = Print({QStringLiteral("assignment"), in, out, QStringLiteral("--pages"), QStringLiteral("3-1")});
    EXPECT_EQ(backwards.exitCode, 2);
    EXPECT_TRUE(backwards.err.contains("--pages must be a whole number from 3 to 2147483647, not \"1\"")) << backwards.err.constData();
    const QString without = Path(QStringLiteral("without.mkb"));
    ASSERT_TRUE(ClassGenerator::Generate({.students = 3, .categories = 1, .assignments = 1, .attendanceMarks = 0})->DoSave(without));
    const Run noMonths = Print({QStringLiteral("attendance-month"), without, out, QStringLiteral("--month"), QStringLiteral("1")});
    EXPECT_EQ(noMonths.exitCode, 2);
    EXPECT_TRUE(noMonths.err.contains("--month: the class has no attendance months")) << noMonths.err.constData();
}

TEST_F(MarklowPrintTest, PrintsTheGradebookAsOneDocumentAndTheEmptyGrid)
{
    const QString in = SavedClass(12);
    const QString book = Path(QStringLiteral("gradebook.pdf"));
    const Run run = Print({QStringLiteral("gradebook"), in, book});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // The summary, then each of the two categories on a page of its own.
    ASSERT_EQ(PdfPageCount(book), 3);
    for (int page = 1; page <= 3; ++page) {
        const QString text = PdfPageText(book, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Student0012, Pat"))) << page;
        EXPECT_EQ(text.contains(QStringLiteral("Maximum Score:")), page > 1) << page;
    }
    const QString numbered = Path(QStringLiteral("numbers.pdf"));
    ASSERT_EQ(Print({QStringLiteral("gradebook"), in, numbered, QStringLiteral("--numbers")}).exitCode, 0);
    EXPECT_EQ(PdfPageCount(numbered), 3);
    EXPECT_FALSE(PdfPageText(numbered, 1).contains(QStringLiteral("Student0012, Pat")));

    const QString grid = Path(QStringLiteral("grid.pdf"));
    ASSERT_EQ(Print({QStringLiteral("grid"), in, grid}).exitCode, 0);
    EXPECT_EQ(PdfPageCount(grid), 1);
    EXPECT_TRUE(PdfPageText(grid, 1).contains(QStringLiteral("Student0012, Pat")));
}

// A category name far wider than its column is cut to the column, in time that grows
// with the name's length, not its square.
TEST_F(MarklowPrintTest, PrintsTheGradebookOfAHugeCategoryName)
{
    auto doc = ClassGenerator::Generate({.students = 3, .categories = 2, .assignments = 2});
    doc->SubjectInFront()->Category(1)->SetName(QStringLiteral("Long").repeated(16 * 1024));
    const QString in = Path(QStringLiteral("long.mkb"));
    ASSERT_TRUE(doc->DoSave(in));
    const QString book = Path(QStringLiteral("gradebook.pdf"));
    const Run run = Print({QStringLiteral("gradebook"), in, book});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QString summary = PdfPageText(book, 1);
    EXPECT_TRUE(summary.contains(QStringLiteral("LongLong"))) << summary.toStdString();
    EXPECT_LT(summary.count(QStringLiteral("Long")), 64) << "the name is cut to its column";
}

TEST_F(MarklowPrintTest, PrintsEachAttendanceSheetAsOneDocument)
{
    const auto doc = AttendanceClass();
    const QString in = Path(QStringLiteral("attendance.mkb"));
    ASSERT_TRUE(doc->DoSave(in));

    struct Case {
        QStringList options;
        QStringList pages; // a text of each page, in order
        bool names = true; // every page names the students
    };
    const std::vector<Case> cases = {
        {{QStringLiteral("attendance-summary")}, {QStringLiteral("Student0005")}},
        // October's 23 school days on three pages across, 8, 8 and 7.
        {{QStringLiteral("attendance-month"), QStringLiteral("--month"), QStringLiteral("2")},
            {QStringLiteral("10/01/24"), QStringLiteral("10/11/24"), QStringLiteral("10/23/24")}},
        // A week from Thursday the 26th runs into October.
        {{QStringLiteral("attendance-week"), QStringLiteral("--date"), QStringLiteral("2024-09-26")},
            {QStringLiteral("09/26/24 09/27/24 09/30/24"), QStringLiteral("10/01/24 10/02/24")}},
        // A page range counts the pages of the whole document.
        {{QStringLiteral("attendance-week"), QStringLiteral("--date"), QStringLiteral("2024-09-26"),
             QStringLiteral("--pages"), QStringLiteral("2-2")},
            {QStringLiteral("10/01/24 10/02/24")}},
        // The journal's two months, each from a new page under its name, which the class
        // file does not store.
        {{QStringLiteral("attendance-journal"), QStringLiteral("--date"), QStringLiteral("2024-09-30"),
             QStringLiteral("--to"), QStringLiteral("2024-10-01")},
            {QStringLiteral("September Journal entry for Monday, 09/30/24 Last of September"),
                QStringLiteral("October Journal entry for Tuesday, 10/01/24 First of October")},
            false},
    };
    for (const Case& c : cases) {
        const QString out = Path(QStringLiteral("attendance.pdf"));
        QFile::remove(out);
        const QString name = c.options.join(QLatin1Char(' '));
        const Run run = Print(QStringList{c.options.front(), in, out, QStringLiteral("--paper"), QStringLiteral("letter")}
            + c.options.mid(1));
        ASSERT_EQ(run.exitCode, 0) << name.toStdString() << run.err.constData();
        ASSERT_EQ(PdfPageCount(out), c.pages.size()) << name.toStdString();
        for (int page = 1; page <= c.pages.size(); ++page) {
            const QString text = PdfPageText(out, page).simplified();
            EXPECT_TRUE(text.contains(c.pages[page - 1])) << name.toStdString() << " page " << page << ": "
                                                          << text.toStdString();
            EXPECT_EQ(text.contains(QStringLiteral("Student0005")), c.names) << name.toStdString() << " page " << page;
        }
    }

    const QString none = Path(QStringLiteral("none.pdf"));
    for (const QStringList& bad : {QStringList{QStringLiteral("attendance-month"), QStringLiteral("--month"), QStringLiteral("3")},
             QStringList{QStringLiteral("attendance-month")}, QStringList{QStringLiteral("attendance-week")}})
        EXPECT_EQ(Print(QStringList{bad.front(), in, none} + bad.mid(1)).exitCode, 2) << bad.join(' ').toStdString();
    // A Saturday is no school day: the teacher's message, nothing printed.
    struct Stop {
        const char* kind;
        const char* message;
    };
    for (const Stop& stop : {Stop{"attendance-week", "The date selected are not"},
             Stop{"attendance-journal", "The dates selected are not within this grading period."}}) {
        const Run saturday = Print({QString::fromLatin1(stop.kind), in, none, QStringLiteral("--date"),
            QStringLiteral("2024-09-28"), QStringLiteral("--to"), QStringLiteral("2024-09-30")});
        EXPECT_EQ(saturday.exitCode, 3) << stop.kind;
        EXPECT_TRUE(saturday.err.contains(stop.message)) << saturday.err.constData();
        EXPECT_FALSE(QFile::exists(none)) << stop.kind;
    }

    // The daily attendance report of a day every student is marked.
    ClassAttendance attendance(*doc);
    AttendanceEditor(attendance).MarkHoliday({0, 0, 20});
    const QString marked = Path(QStringLiteral("marked.mkb"));
    ASSERT_TRUE(doc->DoSave(marked));
    const QString day = Path(QStringLiteral("day.pdf"));
    const Run daily = Print({QStringLiteral("attendance-day"), marked, day, QStringLiteral("--date"), QStringLiteral("2024-09-30")});
    ASSERT_EQ(daily.exitCode, 0) << daily.err.constData();
    const QString text = PdfPageText(day, 1).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Attendance Report: September 30, 2024"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Student0005"))) << text.toStdString();
}

// Every student's report card, one after the other as Print Class prints them.
TEST_F(MarklowPrintTest, PrintsTheCardsOfEveryStudent)
{
    const QString in = SavedClass(4);
    for (const char* kind : {"card1", "card2", "missing"}) {
        const QString out = Path(QString::fromLatin1(kind) + QStringLiteral(".pdf"));
        const Run run = Print({QString::fromLatin1(kind), in, out, QStringLiteral("--students"), QStringLiteral("all")});
        ASSERT_EQ(run.exitCode, 0) << kind << run.err.constData();
        EXPECT_EQ(PdfPageCount(out), 4) << kind;
    }
    EXPECT_TRUE(PdfPageText(Path(QStringLiteral("card2.pdf")), 3).contains(QStringLiteral("Report Card for:")));
    EXPECT_TRUE(PdfPageText(Path(QStringLiteral("card1.pdf")), 4).contains(QStringLiteral("Report Card:")));
    EXPECT_EQ(Print({QStringLiteral("assignment"), in, Path(QStringLiteral("x.pdf")), QStringLiteral("--students"),
                  QStringLiteral("all")}).exitCode, 2);
}

// A student's long comment prints whole on every report of the student that shows it,
// wrapped to the page, never cut at its edge.
TEST_F(MarklowPrintTest, ALongCommentPrintsWholeOnEveryReport)
{
    auto doc = ClassGenerator::Generate({.students = 2, .categories = 2, .assignments = 3});
    const QString comment = QStringLiteral("Works hard in class and at home, asks good questions, helps the others "
                                           "and writes a comment long enough to run over several lines on the page.");
    doc->m_students[0]->m_reportComments = comment;
    const QString in = Path(QStringLiteral("comment.mkb"));
    ASSERT_TRUE(doc->DoSave(in));
    for (const char* kind : {"card2", "card1", "student", "letter"}) {
        const QString out = Path(QString::fromLatin1(kind) + QStringLiteral("-comment.pdf"));
        const Run run = Print({QString::fromLatin1(kind), in, out, QStringLiteral("--student"), QStringLiteral("1")});
        ASSERT_EQ(run.exitCode, 0) << kind << run.err.constData();
        QString text;
        for (int page = 1; page <= PdfPageCount(out); ++page)
            text += PdfPageText(out, page) + QLatin1Char(' ');
        EXPECT_TRUE(text.simplified().contains(comment)) << kind << ": " << text.toStdString();
    }
}

// A whole-class print ended by a signal half-way, Ctrl-C or a kill, leaves no part of its
// document beside the file it was to replace, and that file as it was.
TEST_F(MarklowPrintTest, APrintEndedByASignalLeavesNoPartOfItsDocument)
{
    const QString in = SavedClass(3000);
    const QString out = Path(QStringLiteral("r.pdf"));
    {
        QFile earlier(out);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    }
    const QDir home(env.dir());
    const QStringList partial = Partial(out);
    for (const int signal : {SIGTERM, SIGINT}) {
        const std::unique_ptr<QProcess> print = PrintUnderWay(in, out);
        ASSERT_EQ(print->state(), QProcess::Running) << signal << ": the print ended before it was stopped";
        ASSERT_FALSE(home.entryList(partial, QDir::Files | QDir::Hidden).isEmpty()) << signal;
        ASSERT_EQ(::kill(pid_t(print->processId()), signal), 0);
        ASSERT_TRUE(print->waitForFinished(30000)) << signal;
        EXPECT_EQ(print->exitStatus(), QProcess::CrashExit) << signal;
        EXPECT_EQ(home.entryList(partial, QDir::Files | QDir::Hidden), QStringList()) << signal;
        QFile earlier(out);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), QByteArray("earlier")) << signal;
    }
}

// What a print killed outright (SIGKILL) left, the document beside the file and the run's
// temporary folder, goes with the next print to the file; the teacher's own files and
// folders of look-alike names, beside the file and in the temporary folder, stay whole.
TEST_F(MarklowPrintTest, APrintRemovesWhatAKilledPrintLeftAndNothingOfTheTeachers)
{
    const QString temp = Path(QStringLiteral("temp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    const auto inTemp = [&temp](QProcessEnvironment& environment) { environment.insert(QStringLiteral("TMPDIR"), temp); };
    const QString out = Path(QStringLiteral("r.pdf"));
    const std::unique_ptr<QProcess> killed = PrintUnderWay(SavedClass(3000), out, inTemp);
    ASSERT_EQ(killed->state(), QProcess::Running) << "the print ended before it was killed";
    ASSERT_EQ(::kill(pid_t(killed->processId()), SIGKILL), 0);
    ASSERT_TRUE(killed->waitForFinished(30000));
    const QStringList left = QDir(env.dir()).entryList(Partial(out), QDir::Files | QDir::Hidden)
        + QDir(temp).entryList({QStringLiteral("marklow-print-*")}, QDir::Dirs);
    ASSERT_EQ(left.size(), 2) << left.join(QLatin1Char(' ')).toStdString();

    // The teacher's, an hour old.
    const QStringList teachers = {QStringLiteral(".r-backup.pdf"), QStringLiteral(".r-2024v1.pdf"),
        QStringLiteral(".r-OldRun.pdf/a.pdf"), QStringLiteral(".r-OldRun.pdf/Inner/b.pdf"),
        QStringLiteral("temp/marklow-print-mydocs/notes.txt")};
    for (const QString& name : teachers) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path(name)).absolutePath()));
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(name.toUtf8()) == name.size());
    }
    // A copy of the killed print's document that kept its attributes (cp -a).
    const QString copy = QStringLiteral(".r-Copy01.pdf");
    const QString partial = Path(left.front());
    char mark[256] = {};
    const ssize_t markSize = ::getxattr(QFile::encodeName(partial).constData(), kLeftoverMark, mark, sizeof mark);
    ASSERT_GT(markSize, 0);
    ASSERT_TRUE(QFile::copy(partial, Path(copy)));
    ASSERT_EQ(::setxattr(QFile::encodeName(Path(copy)).constData(), kLeftoverMark, mark, std::size_t(markSize), 0), 0);
    const QByteArray copied = HomeFiles().at(copy);
    for (const char* name : {".r-backup.pdf", ".r-2024v1.pdf", ".r-OldRun.pdf", "temp/marklow-print-mydocs", ".r-Copy01.pdf"})
        ASSERT_TRUE(Age(Path(QString::fromLatin1(name)), 3600)) << name;

    auto small = ClassGenerator::Generate({.students = 3, .categories = 1, .assignments = 2});
    ASSERT_TRUE(small->DoSave(Path(QStringLiteral("small.mkb"))));
    const Run next = RunBuiltProgram(QStringLiteral("../src/tools/ui/marklow-print"),
        {QStringLiteral("grade-summary"), Path(QStringLiteral("small.mkb")), out}, env.dir(), inTemp);
    ASSERT_EQ(next.exitCode, 0) << next.err.constData();
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo::exists(Path(name)) || QFileInfo::exists(QDir(temp).filePath(name))) << name.toStdString();
    const std::map<QString, QByteArray> after = HomeFiles();
    for (const QString& name : teachers)
        EXPECT_TRUE(after.count(name) == 1 && after.at(name) == name.toUtf8()) << name.toStdString();
    EXPECT_TRUE(after.count(copy) == 1 && after.at(copy) == copied);
}

// A finished print goes into place without the mark of a run's leftover, whatever its name:
// the teacher's own print to a name like that of a print's partial document, two hours
// old, stays when the next print beside it starts.
TEST_F(MarklowPrintTest, AFinishedPrintCarriesNoMarkAndALookAlikeBesideAPrintStays)
{
    const QString in = SavedClass(3);
    const QString lookAlike = Path(QStringLiteral(".r-2024v1.pdf"));
    const QString out = Path(QStringLiteral("r.pdf"));
    const Run teachers = Print({QStringLiteral("grade-summary"), in, lookAlike});
    ASSERT_EQ(teachers.exitCode, 0) << teachers.err.constData();
    EXPECT_FALSE(Marked(lookAlike));
    const QByteArray printed = HomeFiles().at(QStringLiteral(".r-2024v1.pdf"));
    ASSERT_TRUE(Age(lookAlike, kTwoHours));
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Print({QStringLiteral("grade-summary"), in, out}).exitCode, 0);
        EXPECT_FALSE(Marked(out));
        const std::map<QString, QByteArray> after = HomeFiles();
        EXPECT_TRUE(after.count(QStringLiteral(".r-2024v1.pdf")) == 1 && after.at(QStringLiteral(".r-2024v1.pdf")) == printed);
    }
}

// Prints to a file and to a look-alike of its partial documents' names, some killed at a
// random moment, some finished, everything aged two hours before each next print: no
// finished document carries the mark, nothing a print did not leave half-way goes (the
// teacher's look-alikes, finished documents), and a finished print removes the marked
// documents killed prints to its file left.
TEST_F(MarklowPrintTest, KilledAndFinishedPrintsRemoveOnlyWhatKilledPrintsLeft)
{
    const QString in = SavedClass(300);
    const QString temp = Path(QStringLiteral("temp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    const auto inTemp = [&temp](QProcessEnvironment& environment) { environment.insert(QStringLiteral("TMPDIR"), temp); };
    const QStringList targets = {QStringLiteral("r.pdf"), QStringLiteral(".r-2024v1.pdf")};
    // The teacher's own files, their bytes; the prints' whole documents join them.
    std::map<QString, QByteArray> kept;
    for (const QString& name : {QStringLiteral(".r-backup.pdf"), QStringLiteral(".r-AbC123.pdf")}) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(name.toUtf8()) == name.size());
        kept[name] = name.toUtf8();
    }
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(RunBuiltProgram(QStringLiteral("../src/tools/ui/marklow-print"),
                  {QStringLiteral("subject"), in, Path(targets.front()), QStringLiteral("--students"), QStringLiteral("all")},
                  env.dir(), inTemp).exitCode, 0);
    const int runMs = int(clock.elapsed());
    kept.erase(targets.front());

    SCOPED_TRACE(testing::Message() << "a print " << runMs << " ms");
    std::mt19937 random(5);
    for (int round = 0; round < 12; ++round) {
        const QString target = targets[int(random() % 2)];
        const bool kill = random() % 3 != 0;
        const int killAfterMs = int(random() % unsigned(runMs + 1));
        SCOPED_TRACE(testing::Message() << "round " << round << " to " << target.toStdString() << (kill ? " killed" : ""));
        for (const QString& name : QDir(env.dir()).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(Age(Path(name), kTwoHours));
        std::set<QString> markedBefore;
        for (const QString& name : QDir(env.dir()).entryList(QDir::Files | QDir::Hidden)) {
            if (Marked(Path(name)))
                markedBefore.insert(name);
        }
        const std::unique_ptr<QProcess> print = StartBuiltProgram(QStringLiteral("../src/tools/ui/marklow-print"),
            {QStringLiteral("subject"), in, Path(target), QStringLiteral("--students"), QStringLiteral("all")}, env.dir(), inTemp);
        ASSERT_TRUE(print->waitForStarted());
        if (kill && !print->waitForFinished(killAfterMs))
            ::kill(pid_t(print->processId()), SIGKILL);
        ASSERT_TRUE(print->state() == QProcess::NotRunning || print->waitForFinished(60000));
        const bool finished = print->exitStatus() == QProcess::NormalExit && print->exitCode() == 0;
        if (finished) {
            // What killed prints to this file left, marked, goes.
            const QString partials = QStringLiteral("\\.%1-[A-Za-z0-9]{6}\\.pdf").arg(QRegularExpression::escape(QFileInfo(target).completeBaseName()));
            const QRegularExpression partial(QRegularExpression::anchoredPattern(partials));
            for (const QString& name : markedBefore)
                EXPECT_FALSE(partial.match(name).hasMatch() && QFileInfo::exists(Path(name))) << name.toStdString();
        }
        const std::map<QString, QByteArray> now = HomeFiles();
        // A print that finished, or was killed once its document had taken the file's name,
        // replaced the file with a whole document.
        EXPECT_TRUE(!finished || now.count(target) == 1);
        if (now.count(target) == 1 && now.at(target).right(32).contains("%%EOF"))
            kept[target] = now.at(target);
        for (const auto& [name, bytes] : kept)
            EXPECT_TRUE(now.count(name) == 1 && now.at(name) == bytes) << name.toStdString() << " went or changed";
        for (const QString& name : targets)
            EXPECT_FALSE(QFileInfo::exists(Path(name)) && Marked(Path(name))) << name.toStdString() << " carries the mark";
    }
}

// The notices of every student name the students left out for having nothing graded, as
// refused students are named, and stop there (exit 3) once the others are printed; a
// cut-off that no average reaches is said in words.
TEST_F(MarklowPrintTest, NoticesOfEveryStudentNameTheStudentsWithoutAnAverage)
{
    auto doc = ClassBuilder().Students(3).Categories(1).Assignments(2).NoScores()
        .Score(1, 0, 0, QStringLiteral("5")).Score(1, 1, 1, QStringLiteral("9")).Build();
    const QString in = Path(QStringLiteral("class.mkb"));
    ASSERT_TRUE(doc->DoSave(in));
    struct Case {
        const char* kind;
        const char* cutoff;
        int pages; // 0: none printed
    };
    for (const Case& c : {Case{"deficiency", "200", 2}, Case{"proficiency", "0", 2}, Case{"deficiency", "0", 0}}) {
        const QString out = Path(QStringLiteral("notices.pdf"));
        QFile::remove(out);
        const Run run = Print({QString::fromLatin1(c.kind), in, out, QStringLiteral("--students"), QStringLiteral("all"),
            QStringLiteral("--cutoff"), QString::fromLatin1(c.cutoff)});
        EXPECT_EQ(run.exitCode, 3) << c.kind << run.err.constData();
        EXPECT_TRUE(run.err.contains("These students have no average in the subject yet and receive no notice: Student003, Pupil"))
            << c.kind << run.err.constData();
        EXPECT_FALSE(run.err.contains("Student001") || run.err.contains("Student002")) << c.kind << run.err.constData();
        EXPECT_EQ(QFile::exists(out) ? PdfPageCount(out) : 0, c.pages) << c.kind << c.cutoff;
        EXPECT_EQ(run.err.contains("No student reached the cut-off: no average is at or below 0%."), c.pages == 0)
            << c.kind << run.err.constData();
        // Each message on a line of its own.
        for (const QByteArray& line : run.err.split('\n'))
            EXPECT_FALSE(line.contains("receive no notice") && line.contains("No student reached")) << line.constData();
    }
}

// Both subjects with a scored column without maximum: collated reports that show grades
// tell it once and print nothing; the missing-assignment report alone shows no grades, tells
// nothing and prints.
TEST_F(MarklowPrintTest, CollatedReportsTellAMissingMaximumOnceAndOnlyWhenTheyShowGrades)
{
    const QString in = Path(QStringLiteral("class.mkb"));
    ASSERT_TRUE(TwoSubjects(Finding::MissingMaximum, kBothSubjects)->DoSave(in));
    const QString out = Path(QStringLiteral("out.pdf"));
    const Run every = Print({QStringLiteral("collated"), in, out});
    EXPECT_EQ(every.exitCode, 3) << every.err.constData();
    EXPECT_EQ(every.err.count(ToldOf(Finding::MissingMaximum)), 1) << every.err.constData();
    EXPECT_FALSE(QFile::exists(out));

    const Run missing = Print({QStringLiteral("collated"), in, out, QStringLiteral("--reports"), QStringLiteral("missing")});
    EXPECT_EQ(missing.exitCode, 0) << missing.err.constData();
    EXPECT_FALSE(missing.err.contains(ToldOf(Finding::MissingMaximum))) << missing.err.constData();
    EXPECT_TRUE(QFile::exists(out));
}
