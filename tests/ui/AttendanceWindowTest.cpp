/*
 * Runs attendance through the whole main window: menu commands, context bar buttons, dialogs,
 * printing to PDF and export. AttendanceClass builds a window on a class with September and
 * October 2024 already set up. A test then brings a view to the front, clicks a cell, sends
 * commands and checks the document, the view in front, the state of the commands or the text of
 * the printed pages. Answers to dialogs and prompts must be queued before the command that asks
 * for them.
 */
#include "attendance/AttendanceEditor.h"
#include "attendance/AttendanceSummary.h"
#include "attendance/ClassAttendance.h"
#include "attendance/ui/CGBAttendanceGradePane.h"
#include "attendance/ui/CGBAttendanceSumPane.h"
#include "document/CGDoc.h"
#include "grid/ui/CGBSumPane.h"
#include "grid/ui/ContextBarButtons.h"
#include "GridWindow.h"
#include "model/CGBStudentRecord.h"
#include "platform/EnglishDate.h"
#include "PdfPageImage.h"
#include "PopupMenuChooser.h"
#include "PrintAnswers.h"
#include "records/CGBAttendanceCategory.h"
#include "reports/ui/CGBReportPane.h"
#include "resources/CommandIds.h"
#include "Screenshot.h"
#include "ScriptedDialogs.h"
#include "support/ClassBuilder.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// ID_ATTENDANCE_MONTH_FIRST itself opens the summary, so the months start one above it. The
// numbers follow the position in the class, so these two names hold only where September is the
// first month.
constexpr int kSeptember = ID_ATTENDANCE_MONTH_FIRST + 1;
constexpr int kOctober = ID_ATTENDANCE_MONTH_FIRST + 2;

// The date is captured by value, since the answer runs only when the calendar opens.
std::function<void(QDialog*)> PickWindowDate(const QDate& date)
{
    return [date](QDialog* dialog) {
        dialog->findChild<QCalendarWidget*>(QStringLiteral("1127"))->setSelectedDate(date);
        dialog->accept();
    };
}

void Accept(ScriptedDialogs& dialogs)
{
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
}

// Set Up Attendance from the menu: the dates, the meeting days and the codes as they open.
void SetUpAttendance(GridWindow& window, const QDate& start, const QDate& end)
{
    // A set-up asks four questions in a fixed order, and the answers are queued to match: starting
    // date, ending date, meeting days, codes. The last two are accepted as they open. The same
    // command serves for changing the dates of a class that already has attendance.
    ScriptedDialogs dialogs;
    dialogs.Answer(PickWindowDate(start));
    dialogs.Answer(PickWindowDate(end));
    Accept(dialogs);
    Accept(dialogs);
    window.Command(ID_ATTENDANCE_SET_UP);
}

// A class of `students` with attendance from September 2, 2024 to October 31, 2024,
// Monday to Friday: September has 21 school days, October 23.
std::unique_ptr<GridWindow> AttendanceClass(int students)
{
    auto window = std::make_unique<GridWindow>(
        ClassBuilder().Students(students).Categories(1).Assignments(2).Build());
    SetUpAttendance(*window, QDate(2024, 9, 2), QDate(2024, 10, 31));
    return window;
}

// Reads the student's own record by date, so it works whichever month or view is in front. Rows
// count from 0, and a day without a mark gives an empty string.
QString Mark(GridWindow& window, int row, const QDate& date)
{
    const CGBAttendanceRecord* mark
        = window.Doc().m_students[std::size_t(row)]->FindAttendance(EnglishDate::LongDate(date));
    return mark ? mark->m_code : QString();
}

} // namespace

TEST(AttendanceWindow, SetUpFromTheMenuThenCodesTypedPickedAndFilledShowInTheSummary)
{
    GridWindow window(ClassBuilder().Students(4).Categories(1).Assignments(2).Build());
    CommandRouter& router = window.Main().Router();
    EXPECT_EQ(router.State(ID_ATTENDANCE_SET_UP).text, QStringLiteral("Set &Up Attendence"));
    // Before the set-up the month commands are hidden, while the print command remains visible in
    // the menu but is disabled or not by the state read here.
    EXPECT_FALSE(router.State(ID_ATTENDANCE_MONTH_FIRST).visible);
    EXPECT_FALSE(router.State(ID_PRINT_MONTHLY_ATTENDANCE).enabled);

    SetUpAttendance(window, QDate(2024, 9, 2), QDate(2024, 10, 31));
    // The first month is shown at once, with its bar.
    ASSERT_TRUE(qobject_cast<CGBAttendanceGradePane*>(&window.Body()));
    EXPECT_EQ(qobject_cast<CGBAttendanceGradePane*>(&window.Body())->MonthIndex(), 0);
    EXPECT_EQ(window.Main().ContextBar(), CONTEXT_BAR_ATTENDANCE);
    EXPECT_EQ(router.State(ID_ATTENDANCE_SET_UP).text, QStringLiteral("Modif&y Attendance Dates"));
    EXPECT_TRUE(router.State(ID_ATTENDANCE_MONTH_FIRST).visible);
    EXPECT_EQ(router.State(kSeptember).text, QStringLiteral("September"));
    EXPECT_EQ(router.State(kOctober).text, QStringLiteral("October"));
    EXPECT_FALSE(router.State(kOctober + 1).visible);
    EXPECT_TRUE(router.State(ID_PRINT_MONTHLY_ATTENDANCE).enabled);

    window.Command(kSeptember);
    // A command can put another view in front, so the grid is fetched again instead of kept from
    // before.
    auto* grid = qobject_cast<CGBAttendanceGradePane*>(&window.Body());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Columns(), 21);
    EXPECT_EQ(window.Main().ContextBar(), CONTEXT_BAR_ATTENDANCE);

    // Typed: any letter opens the code menu at the current cell.
    window.Click(*grid, 1 * 21 + 2 + 1);
    ChooseFromMenu(QStringLiteral("Exc Abs"));
    window.Type(QStringLiteral("e"));
    EXPECT_EQ(Mark(window, 1, QDate(2024, 9, 4)), QStringLiteral("Exc Abs"));
    // Picked: a code item of the menu sent as a command, added to the day's mark.
    window.Command(ID_ATTENDANCE_CODE_FIRST + 3);
    EXPECT_EQ(Mark(window, 1, QDate(2024, 9, 4)), QStringLiteral("Exc Abs Unexc Tardy"));
    // Filled: Monday the 9th of student 3 copied to every later Monday.
    window.Click(*grid, 2 * 21 + 5 + 1);
    window.Command(ID_ATTENDANCE_CODE_FIRST + 1);
    window.Command(ID_EDIT_FILL_THIS_DAY);
    for (const int day : { 16, 23, 30})
        EXPECT_EQ(Mark(window, 2, QDate(2024, 9, day)), QStringLiteral("Unexc Abs")) << day;
    // Tuesday the 10th stands right beside the filled day and must stay empty.
    EXPECT_EQ(Mark(window, 2, QDate(2024, 9, 10)), QString());
    Screenshot(window.Frame(), QStringLiteral("attendance-window-month.png"));

    window.Command(ID_ATTENDANCE_MONTH_FIRST);
    ASSERT_TRUE(qobject_cast<CGBAttendanceSumPane*>(&window.Body()));
    // The four are the 9th, where the code was entered, and the 16th, 23rd and 30th, where it was
    // filled in.
    EXPECT_EQ(AttendanceSummary::Count(*window.Doc().m_students[2], QStringLiteral("Unexc Abs")), 4);
    // The second student's mark reads "Exc Abs Unexc Tardy", so a code is counted even when it
    // shares a day with another.
    EXPECT_EQ(AttendanceSummary::Count(*window.Doc().m_students[1], QStringLiteral("Exc Abs")), 1);
    Screenshot(window.Frame(), QStringLiteral("attendance-window-summary.png"));

    // The summary has no tab: none is marked, and a category's tab brings the grades back,
    // with their bar.
    QTabBar& tabs = *window.Frame().CategoryTabs();
    EXPECT_FALSE(tabs.isTabVisible(tabs.currentIndex()));
    tabs.setCurrentIndex(0);
    EXPECT_FALSE(qobject_cast<CGBAttendanceSumPane*>(&window.Body()));
    EXPECT_EQ(window.Main().ContextBar(), CONTEXT_BAR_GRID);
}

TEST(AttendanceWindow, DeleteAsksThenLeavesTheMonthsAndReturnsToTheGrades)
{
    auto window = AttendanceClass(3);
    window->Command(kOctober);
    // Cell 1 is the first student on the first school day of the month, here Tuesday, October 1.
    window->Click(window->Body(), 1);
    window->Command(ID_ATTENDANCE_CODE_FIRST);

    // The command asks before it deletes. After No, the mark and the month in front have to be as
    // they were.
    window->Env().prompt().QueueAnswer(Prompt::Answer::No);
    window->Command(ID_ATTENDANCE_DELETE);
    EXPECT_EQ(Mark(*window, 0, QDate(2024, 10, 1)), QStringLiteral("Exc Abs"));
    EXPECT_TRUE(qobject_cast<CGBAttendanceGradePane*>(&window->Body()));

    window->Env().prompt().QueueAnswer(Prompt::Answer::Yes);
    window->Command(ID_ATTENDANCE_DELETE);
    // Yes removes the students' marks along with the months, and the commands that need attendance
    // are hidden or disabled again.
    EXPECT_EQ(Mark(*window, 0, QDate(2024, 10, 1)), QString());
    EXPECT_FALSE(qobject_cast<CGBAttendanceGradePane*>(&window->Body()));
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_GRID);
    CommandRouter& router = window->Main().Router();
    EXPECT_FALSE(router.State(kSeptember).visible);
    EXPECT_FALSE(router.State(ID_PRINT_ATTENDANCE_SUMMARY).enabled);
    EXPECT_FALSE(router.State(ID_ATTENDANCE_SET_DATE).enabled);
}

TEST(AttendanceWindow, DailyJournalKeepsTheEntryOfTheSelectedDayAndItsPrintButtonPrintsTheJournal)
{
    auto window = AttendanceClass(2);
    window->Command(kSeptember);
    // Cell 4 is row 0, column 3: Thursday, September 5.
    window->Click(window->Body(), 4);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("journal.pdf"));
    {
        ScriptedDialogs dialogs;
        // Button 1126 stores the entry and goes on to print, so a single click on the bar button
        // uses up all four answers: the entry, the first and last date of the range, and the print
        // dialog.
        dialogs.Answer([](QDialog* dialog) {
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("1155"))
                ->setPlainText(QStringLiteral("Fire drill"));
            dialog->findChild<QPushButton*>(QStringLiteral("1126"))->click();
        });
        dialogs.Answer(PickWindowDate(QDate(2024, 9, 2)));
        dialogs.Answer(PickWindowDate(QDate(2024, 9, 5)));
        PrintTo(dialogs, pdf);
        window->Frame().BarButton(CONTEXT_BAR_ATTENDANCE, IDC_DAILY_JOURNAL)->click();
    }
    EXPECT_EQ(window->Doc().m_attendanceMonths[0]->DayColumn(3)->m_extraText, QStringLiteral("Fire drill"));
    EXPECT_TRUE(window->Doc().IsModified());
    // Calling simplified turns each run of spaces and line breaks into one space, so the heading
    // and the entry can be matched as one string however the page breaks them.
    const QString text = PdfPageText(pdf, 1).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Journal entry for Thursday, 09/05/24 Fire drill")))
        << text.toStdString();
}

TEST(AttendanceWindow, PrintDailyJournalPrintsTheMonthsOfTheRangeWithAnEntryUnderTheHeader)
{
    auto window = AttendanceClass(1);
    ClassAttendance attendance(window->Doc());
    // Column 20 is the last of September's 21 school days, Monday the 30th. The entry is written
    // straight to the class, with no dialog.
    AttendanceEditor(attendance).SetJournalEntry({0, 0, 20}, QStringLiteral("Last of September"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("journal.pdf"));
    {
        ScriptedDialogs dialogs;
        // The range crosses the end of the month, so both months are looked at although only
        // September has something to print.
        dialogs.Answer(PickWindowDate(QDate(2024, 9, 30)));
        dialogs.Answer(PickWindowDate(QDate(2024, 10, 2)));
        PrintTo(dialogs, pdf);
        window->Command(ID_PRINT_DAILY_JOURNAL);
    }
    // October has no entry in the range: no page of its own. Page 1 carries the date and
    // the class's header lines above the month.
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const QString page = PdfPageText(pdf, 1).simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("September Journal entry for Monday, 09/30/24 Last of September")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(window->Doc().m_info.className)) << page.toStdString();
}

TEST(AttendanceWindow, SetDateKeepsThePickedDayOrToday)
{
    auto window = AttendanceClass(1);
    // Cleared first, so that the check at the end shows that choosing a date does not count as a
    // change to the document.
    window->Doc().SetModified(false, false);
    {
        ScriptedDialogs dialogs;
        dialogs.Answer(PickWindowDate(QDate(2024, 9, 12)));
        window->Command(ID_ATTENDANCE_SET_DATE);
    }
    EXPECT_EQ(window->Doc().m_attendance.currentDate, QStringLiteral("September 12, 2024"));
    EXPECT_FALSE(window->Doc().IsModified());
}

TEST(AttendanceWindow, EachPrintProducesItsPages)
{
    // One row of the table per print. The answers are a function because the script they are
    // queued in is created anew for each case.
    struct Case {
        const char* name;
        int command;
        std::function<void(ScriptedDialogs&, const QString&)> answers;
        // The loop below looks up present by page number, so that list needs one text for each
        // page counted here.
        int pages;
        QStringList present; // on the pages in order, one text per page
        QStringList absent; // on no page
    };
    // The inner lambda keeps its own copy of the box list, as it runs after checkMonths has
    // returned. Month 0 is box 5000, month 1 is box 5001.
    const auto checkMonths = [](std::vector<int> boxes) {
        return [boxes](QDialog* dialog) {
            for (const int box : boxes)
                dialog->findChild<QCheckBox*>(QString::number(5000 + box))->setChecked(true);
            dialog->accept();
        };
    };
    const std::vector<Case> cases = {
        { "summary", ID_PRINT_ATTENDANCE_SUMMARY,
            [](ScriptedDialogs& dialogs, const QString& pdf) {
                Accept(dialogs);
                PrintTo(dialogs, pdf);
            },
            1, {QStringLiteral("Activity")}, {}},
        // September: 21 days, at most 10 to a page across, so three pages of 7.
        {"month", ID_PRINT_MONTHLY_ATTENDANCE,
            [&](ScriptedDialogs& dialogs, const QString& pdf) {
                // Seven days to a page start at columns 0, 7 and 14, which are September 2, 11 and
                // 20, the dates looked for on the three pages.
                dialogs.Answer(checkMonths({0}));
                PrintTo(dialogs, pdf);
            },
            3, {QStringLiteral("09/02/24"), QStringLiteral("09/11/24"), QStringLiteral("09/20/24")},
            {QStringLiteral("10/01/24")}},
        // Two months, asked once, in one document: October's 23 days on three more pages,
        // shared 8, 8 and 7.
        {"two months", ID_PRINT_MONTHLY_ATTENDANCE,
            [&](ScriptedDialogs& dialogs, const QString& pdf) {
                // October's first eight school days are the 1st to the 10th and the next eight the
                // 11th to the 22nd, so its third page starts on the 23rd.
                dialogs.Answer(checkMonths({0, 1}));
                PrintTo(dialogs, pdf);
            },
            6,
            {QStringLiteral("09/02/24"), QStringLiteral("09/11/24"), QStringLiteral("09/20/24"),
                QStringLiteral("10/01/24"), QStringLiteral("10/11/24"), QStringLiteral("10/23/24")},
            {QStringLiteral("11/01/24")}},
        // A week from Monday the 9th: its five days only.
        { "week", ID_PRINT_WEEKLY_ATTENDANCE,
            [](ScriptedDialogs& dialogs, const QString& pdf) {
                dialogs.Answer(PickWindowDate(QDate(2024, 9, 9)));
                PrintTo(dialogs, pdf);
            },
            1, { QStringLiteral("09/09/24 09/10/24 09/11/24 09/12/24 09/13/24") },
            { QStringLiteral("09/06/24"), QStringLiteral("09/16/24") } },
        // A week from Thursday the 26th runs into October: both parts in one document,
        // the print dialog shown once.
        { "week across two months", ID_PRINT_WEEKLY_ATTENDANCE,
            [](ScriptedDialogs& dialogs, const QString& pdf) {
                // The week is five school days and not five dates: the 26th, 27th and 30th, then
                // October 1 and 2. The weekend is passed over.
                dialogs.Answer(PickWindowDate(QDate(2024, 9, 26)));
                PrintTo(dialogs, pdf);
            },
            2, { QStringLiteral("09/26/24 09/27/24 09/30/24"), QStringLiteral("10/01/24 10/02/24") },
            { QStringLiteral("09/25/24"), QStringLiteral("10/03/24") } },
    };
    for (const Case& c : cases) {
        // Every case gets a new class and window, so nothing left by one print can affect the
        // next.
        auto window = AttendanceClass(5);
        window->ShowTab(0);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("attendance.pdf"));
        {
            ScriptedDialogs dialogs;
            // The answers go into the script before the command is sent, as the command opens the
            // dialogs while it runs.
            c.answers(dialogs, pdf);
            window->Command(c.command);
        }
        // The Grade Summary in front before the print is in front again, its tab marked.
        EXPECT_EQ(window->Frame().GridView(), nullptr) << c.name;
        EXPECT_TRUE(qobject_cast<CGBSumPane*>(&window->Body())) << c.name;
        EXPECT_EQ(window->Frame().CategoryTabs()->currentIndex(), 0) << c.name;
        EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_GRID) << c.name;
        // An assertion and not an expectation, because with a different page count the loop below
        // would read pages or expected texts that do not match.
        ASSERT_EQ(PdfPageCount(pdf), c.pages) << c.name;
        for (int page = 1; page <= c.pages; ++page) {
            const QString text = PdfPageText(pdf, page).simplified();
            EXPECT_TRUE(text.contains(c.present[page - 1]))
                << c.name << " page " << page << ": " << text.toStdString();
            // The last of the five students has to be on every page: the days are divided among
            // the pages, the students are not.
            EXPECT_TRUE(text.contains(QStringLiteral("Student005, Pupil"))) << c.name << " page " << page;
            for (const QString& absent : c.absent)
                EXPECT_FALSE(text.contains(absent)) << c.name << " page " << page;
        }
        // The options belong to the frame and outlast a print, so each print has to leave them at
        // these values.
        EXPECT_EQ(window->Frame().PrintOptions().firstColumn, 0) << c.name;
        EXPECT_FALSE(window->Frame().PrintOptions().idNumbers) << c.name;
    }
}

TEST(AttendanceWindow, PrintMonthlyAttendancePutsBackTheMonthOrTheReportInFront)
{
    auto window = AttendanceClass(3);
    // The PDF is deleted with its folder when the lambda returns. What counts here is the view
    // left in front, not the pages.
    const auto printBothMonths = [&window] {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* dialog) {
            for (const char* box : {"5000", "5001"})
                dialog->findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(true);
            dialog->accept();
        });
        PrintTo(dialogs, dir.filePath(QStringLiteral("months.pdf")));
        window->Command(ID_PRINT_MONTHLY_ATTENDANCE);
    };
    // September in front; October printed last.
    window->Command(kSeptember);
    printBothMonths();
    ASSERT_TRUE(qobject_cast<CGBAttendanceGradePane*>(&window->Body()));
    // Showing the last month printed would give 1. The index has to be 0 again, for September.
    EXPECT_EQ(qobject_cast<CGBAttendanceGradePane*>(&window->Body())->MonthIndex(), 0);
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_ATTENDANCE);

    // The Assignment Report in front, the grid behind it on a category.
    window->ShowTab(1);
    window->Click(window->Body(), 1);
    window->Command(ID_ASSIGNMENT_REPORT);
    ASSERT_EQ(window->Frame().CurrentView(), VIEW_OTHER);
    // The pointer is kept so that the check after the print can tell the same report from one
    // built again with the same content.
    QObject* report = window->Frame().View(VIEW_OTHER);
    const int reportTab = window->Frame().CategoryTabs()->currentIndex();
    printBothMonths();
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_OTHER);
    EXPECT_EQ(window->Frame().View(VIEW_OTHER), report);
    EXPECT_EQ(window->Frame().CategoryTabs()->currentIndex(), reportTab);
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_ASSIGNMENT_REPORT);
    EXPECT_EQ(window->Frame().GridView(), nullptr);
    // The category behind the report is compared as well, since it would not show on the screen if
    // a print had changed it.
    EXPECT_EQ(window->Doc().m_currentCategory, 2);
}

TEST(AttendanceWindow, PrintsStopAtACancelledPrintDialogOrADayTheClassDoesNotMeet)
{
    auto window = AttendanceClass(2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
    // Cancel in the print dialog of the first month prints no later month either.
    window->Frame().Printer().setOutputFileName(pdf);
    {
        ScriptedDialogs dialogs;
        // Both months are ticked but only one print dialog is answered, with a cancel. That single
        // answer has to end the whole run.
        dialogs.Answer([](QDialog* dialog) {
            for (const char* box : {"5000", "5001"})
                dialog->findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(true);
            dialog->accept();
        });
        dialogs.Answer([](QDialog* print) { print->reject(); });
        window->Command(ID_PRINT_MONTHLY_ATTENDANCE);
    }
    EXPECT_FALSE(QFile::exists(pdf));
    // A cancelled print may not leave a print job set in the frame's options.
    EXPECT_EQ(window->Frame().PrintOptions().job, nullptr);

    // A day the class does not meet is refused with the message.
    {
        ScriptedDialogs dialogs;
        // September 28, 2024 is a Saturday and the class meets Monday to Friday. Only the date is
        // answered, since the refusal comes before the print dialog.
        dialogs.Answer(PickWindowDate(QDate(2024, 9, 28)));
        window->Command(ID_PRINT_WEEKLY_ATTENDANCE);
    }
    // Asserted first, because the next check takes the last message of the list.
    ASSERT_FALSE(window->Env().prompt().Messages().empty());
    EXPECT_TRUE(window->Env().prompt().Messages().back().text.startsWith(
        QStringLiteral("The date selected are not")));
}

TEST(AttendanceWindow, DailyReportShowsTheDayOfTheCurrentCell)
{
    auto window = AttendanceClass(3);
    window->Command(kSeptember);
    // The month has just been opened and no cell clicked, so there is no day to report on and a
    // message appears instead.
    window->Command(ID_ATTENDANCE_DAILY_REPORT);
    ASSERT_EQ(window->Env().prompt().Messages().size(), 1u);
    EXPECT_EQ(window->Env().prompt().Messages()[0].text,
        QStringLiteral("Please use the Display Attendance menu to select a date."));

    // Cell 45 is the third student on Wednesday, September 4. Code + 2 is "Exc Tardy".
    window->Click(window->Body(), 2 * 21 + 2 + 1);
    window->Command(ID_ATTENDANCE_CODE_FIRST + 2);
    window->Command(ID_ATTENDANCE_DAILY_REPORT);
    auto* report = dynamic_cast<CGBReportPane*>(window->Frame().View(VIEW_OTHER));
    ASSERT_TRUE(report);
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_PRINT);
    // The layout is read directly, so the header must have an item before the first one is used.
    ASSERT_FALSE(report->Layout().header.empty());
    EXPECT_EQ(report->Layout().header[0].text, QStringLiteral("Attendance Report:  September 04, 2024"));
    QStringList body;
    for (const CGBTextCell& item : report->Layout().body)
        body << item.text;
    // The other two students have no mark that day and are left out of the report.
    EXPECT_EQ(body, QStringList({"Exc Tardy", "Student003, Pupil"}));
    Screenshot(window->Frame(), QStringLiteral("attendance-daily-report.png"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("day.pdf"));
    {
        ScriptedDialogs dialogs;
        PrintTo(dialogs, pdf);
        window->Command(ID_FILE_PRINT);
    }
    // The spacing differs from the layout checks because simplified reduces the two spaces in the
    // heading to one. The order differs too: on the page the student's name is read before the
    // code, while the layout lists the code first.
    const QString text = PdfPageText(pdf, 1).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Attendance Report: September 04, 2024"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Student003, Pupil Exc Tardy"))) << text.toStdString();
}

TEST(AttendanceWindow, ExportDailyAttendanceWritesTheDayOfTheMonthInFront)
{
    auto window = AttendanceClass(2);
    window->Command(kSeptember);
    // Cell 24 is the second student on Wednesday, September 4, and the current cell decides which
    // day is exported.
    window->Click(window->Body(), 1 * 21 + 2 + 1);
    window->Command(ID_ATTENDANCE_CODE_FIRST);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("day.csv"));
    // The queued name stands in for the user's choice of a file and has to be there before the
    // export asks.
    window->Env().prompt().QueueFileName(path);
    window->Command(ID_EXPORT_DAILY_ATTENDANCE);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the \r\n line ends are compared exactly as they
    // were written.
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("Attendance Date: September 04 2024\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("Student002, Pupil,,,,Exc Abs,\r\n")) << bytes.constData();
}

TEST(AttendanceWindow, FilePrintOfAMonthPrintsTheWholeMonthWhateverAnEarlierPrintChose)
{
    auto window = AttendanceClass(2);
    // Stands for a setting left by an earlier print. If the month print used it, the 21 days would
    // not come out on the three pages expected below.
    window->Frame().PrintOptions().columns = 2;
    window->Command(kSeptember);
    // The pages are those of the Letter paper chosen in the print dialog, not of the A4
    // paper the printer had before.
    window->Frame().Printer().setPageSize(QPageSize(QPageSize::A4));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("month.pdf"));
    {
        ScriptedDialogs dialogs;
        PrintTo(dialogs, pdf);
        window->Command(ID_FILE_PRINT);
    }
    // The 21 days take three pages, from the 2nd on page 1 to the 30th on page 3.
    ASSERT_EQ(PdfPageCount(pdf), 3);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("09/02/24")));
    EXPECT_TRUE(PdfPageText(pdf, 3).contains(QStringLiteral("09/30/24")));
}

TEST(AttendanceWindow, ModifyRebuildsTheMonthsAndKeepsTheMarks)
{
    auto window = AttendanceClass(2);
    window->Command(kOctober);
    // Row 1 and column 2 give cell 26. October 2024 starts on a Tuesday, so column 2 is Thursday
    // the 3rd.
    window->Click(window->Body(), 23 + 2 + 1); // October has 23 school days
    window->Command(ID_ATTENDANCE_CODE_FIRST + 4);
    // Only the ending date moves, from October 31 to November 29. The months are built again, and
    // November becomes the third.
    SetUpAttendance(*window, QDate(2024, 9, 2), QDate(2024, 11, 29));
    CommandRouter& router = window->Main().Router();
    EXPECT_EQ(router.State(kOctober + 1).text, QStringLiteral("November"));
    // The mark is stored with the student under its date and not in the month's cell, so it can be
    // found after the months are replaced.
    EXPECT_EQ(Mark(*window, 1, QDate(2024, 10, 3)), QStringLiteral("Warrant Abs"));
    // The rebuilt months are shown from the first.
    auto* month = qobject_cast<CGBAttendanceGradePane*>(&window->Body());
    ASSERT_TRUE(month);
    EXPECT_EQ(month->MonthIndex(), 0);
    // September has 21 school days and October 23, so the column count also tells which month is
    // shown.
    EXPECT_EQ(month->Columns(), 21);
}

// Landscape months fill the printable width of the page: September and October of four
// students take two pages each, their days shared evenly and spread over the width (the
// second page of a month one day short when its days do not share evenly).
TEST(AttendanceWindow, LandscapeMonthsUseThePrintableWidthOfThePage)
{
    auto window = AttendanceClass(4);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("months.pdf"));
    // Filled in by the print dialog's answer and used after the command, to compare the drawn
    // pages with the area the printer can reach.
    QRectF printable;
    {
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* dialog) {
            dialog->findChild<QCheckBox*>(QStringLiteral("5000"))->setChecked(true);
            dialog->findChild<QCheckBox*>(QStringLiteral("5001"))->setChecked(true);
            dialog->accept();
        });
        // The second dialog opened is taken to be the print dialog, and the cast relies on that
        // order.
        dialogs.Answer([pdf, &printable](QDialog* dialog) {
            QPrinter* printer = static_cast<QPrintDialog*>(dialog)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setPageSize(QPageSize(QPageSize::Letter));
            printer->setPageOrientation(QPageLayout::Landscape);
            // Read after the paper and the orientation are set, because both change the printable
            // area.
            printable = printer->pageLayout().paintRect(QPageLayout::Inch);
            // Sets the result code directly, without going through the dialog's own accept.
            dialog->setResult(QDialog::Accepted);
        });
        window->Command(ID_PRINT_MONTHLY_ATTENDANCE);
    }
    ASSERT_EQ(PdfPageCount(pdf), 4);
    constexpr int kDpi = 50;
    // Pages 1 and 2 are September and pages 3 and 4 October, so odd pages are the first page of a
    // month.
    for (int page = 1; page <= PdfPageCount(pdf); ++page) {
        const QImage image = PdfPageImage(pdf, page, kDpi, QStringLiteral("attendance-landscape-%1.png").arg(page));
        ASSERT_FALSE(image.isNull());
        // Gives the first and last pixel columns with something drawn in them. At 50 pixels to the
        // inch they compare with the printable area, which is in inches.
        const auto [first, last] = InkColumns(image);
        // From the page's left margin to within a fifth of an inch of its right one: 11
        // days of September, 12 of October.
        const double spare = page % 2 == 1 ? 0.2 : 1.0;
        EXPECT_GE(last, int((printable.right() - spare) * kDpi)) << page;
        // Rounded up here, and one pixel allowed on the left below, so that a line drawn right on
        // the margin is not counted as outside it.
        EXPECT_LE(last, int(std::ceil(printable.right() * kDpi))) << page;
        EXPECT_GE(first, int(printable.left() * kDpi) - 1) << page;
    }
    // The last school day of each month must be on its second page, which shows that no day was
    // lost when the days were shared out.
    EXPECT_TRUE(PdfPageText(pdf, 2).contains(QStringLiteral("09/30/24")));
    EXPECT_TRUE(PdfPageText(pdf, 4).contains(QStringLiteral("10/31/24")));
}

TEST(AttendanceWindow, AMonthPrintsAsManyDaysAsThePageHoldsAndEveryPageNamesTheClassAndMonth)
{
    // December 2024, Monday to Friday: 22 school days. On landscape Letter they fit two pages
    // of 11, not two of 11 days and a third of one.
    auto window = std::make_unique<GridWindow>(ClassBuilder().Students(6).Categories(1).Assignments(2).Build());
    // The class has a single month, so December is box 5000 in the month dialog.
    SetUpAttendance(*window, QDate(2024, 12, 2), QDate(2024, 12, 31));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("december.pdf"));
    {
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* dialog) {
            dialog->findChild<QCheckBox*>(QStringLiteral("5000"))->setChecked(true);
            dialog->accept();
        });
        // Letter in landscape is set here because the 11 days to a page depend on the width of the
        // paper.
        dialogs.Answer([pdf](QDialog* dialog) {
            QPrinter* printer = static_cast<QPrintDialog*>(dialog)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setPageSize(QPageSize(QPageSize::Letter));
            printer->setPageOrientation(QPageLayout::Landscape);
            dialog->setResult(QDialog::Accepted);
        });
        window->Command(ID_PRINT_MONTHLY_ATTENDANCE);
    }
    // Two is the limit, not the exact number. The checks that follow therefore ask for the page
    // count instead of assuming it.
    ASSERT_LE(PdfPageCount(pdf), 2);
    for (int page = 1; page <= PdfPageCount(pdf); ++page) {
        const QString text = PdfPageText(pdf, page).simplified();
        // The class name, the month and the last of the six students are looked for on each page,
        // so a later page can be read without the first.
        EXPECT_TRUE(text.contains(QStringLiteral("Built Class"))) << page << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("December"))) << page << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Student006, Pupil"))) << page;
    }
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("12/02/24")));
    // The first and last school days of December must be on the first and last pages, so the limit
    // is not met by leaving days out.
    EXPECT_TRUE(PdfPageText(pdf, PdfPageCount(pdf)).contains(QStringLiteral("12/31/24")));
}
