/*
 * Runs the export commands in a real grid window, with dialogs and file names answered by script,
 * and compares each written file with the bytes of the core export function. The tests therefore
 * cover the way from the menu item to the file (which dialog, which default name, which category,
 * student or day) and leave most of the content to the core functions. Answers are queued before a
 * command runs, since it asks for them while running.
 */
#include "document/CGDoc.h"
#include "exchange/DailyAttendanceExport.h"
#include "exchange/ExportClass.h"
#include "exchange/ExportFileNames.h"
#include "exchange/GradeSummaryExport.h"
#include "exchange/PartnerSummaryExport.h"
#include "exchange/RosterExport.h"
#include "exchange/SummaryWebPage.h"
#include "grid/ui/CGBGradePane.h"
#include "GridWindow.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBStudentRecord.h"
#include "platform/EnglishDate.h"
#include "records/CGBAttendanceCategory.h"
#include "resources/CommandIds.h"
#include "ScriptedDialogs.h"
#include "shell/CommandActions.h"
#include "shell/CommandSetList.h"
#include "support/ClassBuilder.h"
#include "support/FileBytes.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The titles must match the menus' texts, ampersands included. Callers check the result for null
// before they use it.
QAction* ExportItem(GridWindow& window, int id)
{
    return window.MenuItem({QStringLiteral("&File"), QStringLiteral("&Export")}, id);
}

// A class of six students with ID numbers, addresses and parents, two weighted categories
// and its grades worked out.
std::unique_ptr<CGDoc> ExportedClass()
{
    auto doc = ClassBuilder().Students(6).Categories(2).Assignments(3).Weighted({ 40, 60 }).Build();
    // The colon is there to be taken out of file names: the default names checked below start with
    // "Algebra 1" or a shortened form of it.
    doc->m_info.className = QStringLiteral("Algebra: 1");
    doc->m_info.period = QStringLiteral("3rd");
    for (std::size_t i = 0; i < doc->m_students.size(); ++i) {
        CGBStudentRecord& student = *doc->m_students[i];
        student.m_idNumber = QString::number(100 + int(i));
        // The line break inside the address makes the exports deal with a field of two lines.
        student.m_address = QStringLiteral("%1 Elm Street\r\nSpringfield").arg(i + 1);
        // Only students 0, 2 and 4 get a parent, so the exports meet both filled and empty parent
        // fields.
        if (i % 2 == 0)
            student.m_parentName = QStringLiteral("Parent %1").arg(i + 1);
    }
    doc->CalculateGrades(true);
    return doc;
}

// Each test gets a fresh fixture and so its own window and class; changes to the document do not
// carry over to the next test.
class ExportCommands : public ::testing::Test
{
protected:
    // Runs File > Export's item of the command, which must be there and enabled.
    void RunFromMenu(int id)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        QAction* item = ExportItem(window, id);
        ASSERT_NE(item, nullptr) << id;
        ASSERT_TRUE(item->isEnabled()) << id;
        item->trigger();
    }
    QString Path(const char* name) { return window.Env().dir() + QLatin1Char('/') + QLatin1String(name); }
    ScriptedPrompt& Prompt() { return window.Env().prompt(); }
    // Made anew on each call, from the document and the subject in front at that moment, so call
    // it after the changes the expected bytes should show.
    ExportClass Class() { return ExportClass::Of(window.Doc(), window.Doc().SubjectInFront()); }

    // Takes over the document; the tests reach it through window.Doc().
    GridWindow window { ExportedClass() };
};

// A grid pane over an attendance month, as the month view shows it.
class MonthPane : public CGBGradePane
{
public:
    MonthPane(CGDoc* doc, CGBSplit* split, CGBAttendanceCategory* month)
        : CGBGradePane(doc, split)
        , m_month(month)
    {
    }
    // The base class's update runs first, so that the month, its row for each student and its
    // columns replace whatever that update leaves in these fields.
    void OnInitialUpdate() override
    {
        CGBGradePane::OnInitialUpdate();
        m_pCategory = m_month;
        m_rows = m_doc->m_studentCount;
        m_columns = m_month->m_columnCount;
    }

private:
    // Not owned: the document's m_attendanceMonths holds it and has to outlive the pane.
    CGBAttendanceCategory* m_month;
};

} // namespace

TEST_F(ExportCommands, GradeSummaryWritesTheChosenStudentFieldUnderItsDefaultName)
{
    const QString path = Path("summary.csv");
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        // The button is found by its object name. Checking it chooses ID numbers, which is why the
        // expected bytes use StudentField::IdNumbers.
        d->findChild<QRadioButton*>(QStringLiteral("1030"))->setChecked(true);
        d->accept();
    });
    Prompt().QueueFileName(path);
    // Kept to show that an export leaves the document's modified state as it was, whichever it
    // was.
    const bool modified = window.Doc().IsModified();
    RunFromMenu(ID_EXPORT_SUMMARY);

    ASSERT_EQ(Prompt().FileRequests().size(), 1u);
    const Prompt::FileRequest& request = Prompt().FileRequests().back();
    EXPECT_TRUE(request.save);
    // The colon of "Algebra: 1" is gone, and two spaces stand between the parts of the name.
    EXPECT_EQ(request.defaultName, QStringLiteral("Algebra 1  Subject  Summary.csv"));
    EXPECT_EQ(request.filter, QStringLiteral("Spreadsheet File (*.csv)"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("csv"));
    EXPECT_EQ(FileBytes(path), GradeSummaryExport::SummaryCsv(Class(), StudentField::IdNumbers));
    EXPECT_EQ(window.Doc().IsModified(), modified);

    // Closing the dialog without OK keeps the choice it shows: names.
    dialogs.Answer([](QDialog* d) { d->reject(); });
    Prompt().QueueFileName(path);
    RunFromMenu(ID_EXPORT_SUMMARY);
    EXPECT_EQ(FileBytes(path), GradeSummaryExport::SummaryCsv(Class(), StudentField::Names));
}

TEST_F(ExportCommands, CategoryExportAsksForEachCheckedCategoryAndSkipsACancelledOne)
{
    // The category file carries the school's name, which the command takes from the application's
    // state, while the core function below gets it as an argument.
    AppState::Global().schoolName = QStringLiteral("Lincoln High");
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("5000"))->setChecked(true);
        d->findChild<QCheckBox*>(QStringLiteral("5002"))->setChecked(true);
        d->accept();
    });
    // File names are handed out in the order they are asked for: the empty one cancels the first
    // checked category, and the next goes to category 2, whose box is named 5002. A second request
    // shows that the cancel skips one file and does not end the export.
    Prompt().QueueFileName(std::nullopt);
    Prompt().QueueFileName(Path("second.csv"));
    RunFromMenu(ID_EXPORT_ASSIGNMENT_CATEGORY);

    ASSERT_EQ(Prompt().FileRequests().size(), 2u);
    EXPECT_EQ(Prompt().FileRequests()[1].defaultName, ExportFileNames::Category(Class(), 2));
    EXPECT_EQ(FileBytes(Path("second.csv")),
        GradeSummaryExport::CategoryCsv(Class(), 2, StudentField::Names, QStringLiteral("Lincoln High")));

    // Cancelling the category dialog asks for no file.
    dialogs.Answer([](QDialog* d) { d->reject(); });
    RunFromMenu(ID_EXPORT_ASSIGNMENT_CATEGORY);
    // Still the two requests of the first run.
    EXPECT_EQ(Prompt().FileRequests().size(), 2u);
}

TEST_F(ExportCommands, RosterFamilyWritesEachFileAsItsCoreFunction)
{
    struct Case {
        int id;
        QString name;
        QString filter;
        QByteArray bytes;
    };
    const ExportClass cls = Class();
    // The shortened names drop the colon and the vowels after a word's first letter and turn
    // spaces into underscores: "Algebra: 1" becomes "Algbr_1", and "Mailing Labels" becomes
    // "Mlng_Lbls".
    const Case cases[] = {
        {ID_EXPORT_STUDENT_DATA, QStringLiteral("Algebra 1 Student Information.csv"),
            QStringLiteral("Student Information (*.csv)"), RosterExport::Roster(cls)},
        {ID_EXPORT_HANDHELD_STUDENT_LIST, QStringLiteral("Algbr_1-ClssLst.csv"),
            QStringLiteral("Student Information (*.csv)"), RosterExport::HandheldStudentList(cls)},
        {ID_EXPORT_MAILING_LABELS, QStringLiteral("3rd_Algbr_1-Mlng_Lbls.csv"),
            QStringLiteral("Student Information (*.csv)"), RosterExport::MailingLabels(cls)},
    };
    for (const Case& c : cases) {
        // All three exports write to the same path, so each also has to replace the whole file of
        // the one before.
        const QString path = Path("roster.csv");
        Prompt().QueueFileName(path);
        RunFromMenu(c.id);
        // Requests add up over the loop; the last one belongs to this export.
        EXPECT_EQ(Prompt().FileRequests().back().defaultName, c.name) << c.id;
        EXPECT_EQ(Prompt().FileRequests().back().filter, c.filter) << c.id;
        EXPECT_EQ(FileBytes(path), c.bytes) << c.id;
    }
}

TEST_F(ExportCommands, HandheldAssignmentsWritesOneFilePerCheckedCategory)
{
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        // Checked inside the answer, because the title can be read only while the dialog is up.
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Export Assignments"));
        d->findChild<QCheckBox*>(QStringLiteral("5002"))->setChecked(true);
        d->accept();
    });
    Prompt().QueueFileName(Path("handheld.csv"));
    RunFromMenu(ID_EXPORT_HANDHELD_ASSIGNMENTS);

    ASSERT_EQ(Prompt().FileRequests().size(), 1u);
    // One box is checked, so one file is asked for, and the 2 of box 5002 is the category in both
    // the name and the content.
    EXPECT_EQ(Prompt().FileRequests()[0].defaultName, ExportFileNames::HandheldAssignments(Class(), 2));
    EXPECT_EQ(FileBytes(Path("handheld.csv")), RosterExport::HandheldAssignments(Class(), 2));
}

TEST_F(ExportCommands, PartnerSummariesOfTheClassAndOfTheSelectedStudent)
{
    Prompt().QueueFileName(Path("class.csv"));
    RunFromMenu(ID_EXPORT_OXLANE_SUMMARY);
    EXPECT_EQ(FileBytes(Path("class.csv")), PartnerSummaryExport::ClassSummary(Class()));

    // Without a current cell the student summary does nothing.
    window.Main().Actions().Run(ID_EXPORT_OXLANE_STUDENT_SUMMARY);
    // The count stays at the one request of the class summary.
    EXPECT_EQ(Prompt().FileRequests().size(), 1u);

    window.ShowTab(1);
    // Cells are numbered row by row, so this is column 1 of row 3: with 4 columns, 4 * 3 + 1 = 13.
    // Row 3 is student 3, whose summary is expected below.
    window.Click(window.Body(), window.Body().Columns() * 3 + 1);
    Prompt().QueueFileName(Path("student.csv"));
    RunFromMenu(ID_EXPORT_OXLANE_STUDENT_SUMMARY);
    EXPECT_EQ(Prompt().FileRequests().back().defaultName, ExportFileNames::PartnerStudentSummary(Class(), 3));
    EXPECT_EQ(FileBytes(Path("student.csv")), PartnerSummaryExport::StudentSummary(Class(), 3));
}

TEST_F(ExportCommands, DailyAttendanceExportsTheDayOfTheCurrentMonthCell)
{
    CGDoc& doc = window.Doc();
    // The menu item is disabled until attendance is set up, and RunFromMenu insists on an enabled
    // item.
    doc.m_attendance.setUp = 1;
    doc.m_attendanceMonths.push_back(
        std::make_unique<CGBAttendanceCategory>(std::int32_t(EnglishDate::LocalMidnight(QDate(2024, 3, 4))),
            std::int32_t(EnglishDate::LocalMidnight(QDate(2024, 3, 8))), &doc));
    // The document owns the month; this pointer stays good while the month is in the list, even if
    // the list grows.
    CGBAttendanceCategory* month = doc.m_attendanceMonths.back().get();
    // Day columns count from 0 at the month's first day, March 4, so column 1 is March 5. The mark
    // and the file name below depend on that date.
    ASSERT_EQ(EnglishDate::LocalDate(month->DayColumn(1)->m_date), QDate(2024, 3, 5));
    // Gives the exported day a mark to write. It belongs to student 2, although the click below is
    // in the first student's row: the export covers the whole class for the day.
    doc.m_students[2]->AddAttendance(
        CGBAttendanceRecord::FromLongDate(QStringLiteral("March 05, 2024"), QStringLiteral("T")));
    AppState::Global().teacherName = QStringLiteral("Ms. Ng");

    // The grid of marks is not in front: the teacher is told to choose a day.
    RunFromMenu(ID_EXPORT_DAILY_ATTENDANCE);
    ASSERT_EQ(window.Messages(), 1);
    EXPECT_EQ(Prompt().Messages()[0].text, DailyAttendanceExport::kSelectDayText);
    EXPECT_TRUE(Prompt().FileRequests().empty());

    auto* pane = new MonthPane(&doc, &window.Split(), month);
    window.Split().ReplaceView(CGBSplit::BodySlot, pane);
    // Cell 2 lies in the first row. It stands for March 5, which is DayColumn(1), so grid columns
    // run one ahead of day columns here.
    window.Click(*pane, 2);
    Prompt().QueueFileName(Path("day.csv"));
    RunFromMenu(ID_EXPORT_DAILY_ATTENDANCE);
    // The file name loses the comma of "March 05, 2024"; the date handed to the core function
    // keeps it.
    EXPECT_EQ(Prompt().FileRequests().back().defaultName, QStringLiteral("Ms. Ng_3rd_March 05 2024.csv"));
    EXPECT_EQ(FileBytes(Path("day.csv")),
        DailyAttendanceExport::Csv(Class(), QStringLiteral("March 05, 2024"), QStringLiteral("Ms. Ng")));
}

TEST_F(ExportCommands, AFailedWriteIsReportedAndLeavesNoFile)
{
    // The folder does not exist, so the file cannot be created there.
    const QString missingFolder = Path("no such folder/roster.csv");
    Prompt().QueueFileName(missingFolder);
    RunFromMenu(ID_EXPORT_STUDENT_DATA);
    ASSERT_EQ(window.Messages(), 1);
    EXPECT_EQ(Prompt().Messages()[0].icon, Prompt::Icon::Error);
    EXPECT_TRUE(Prompt().Messages()[0].text.contains(QStringLiteral("could not be written")));
    EXPECT_FALSE(QFile::exists(missingFolder));
}

TEST_F(ExportCommands, TheSummaryWebPageWritesTheCorePageUnderItsDefaultName)
{
    // Holds the characters HTML must escape and a letter outside ASCII. The page writes that
    // letter as a numeric reference: U+00EB is 14 * 16 + 11 = 235, hence "&#235;".
    window.Doc().m_students[0]->m_name = QStringLiteral("Smith & Sons <Jr>, Zo\u00eb");
    const QString path = Path("summary.html");
    ScriptedDialogs dialogs;
    // Closed with Escape: the page names the students.
    dialogs.Answer([](QDialog* d) { d->reject(); });
    Prompt().QueueFileName(path);
    // This item sits directly in the File menu and not under Export, so RunFromMenu would not find
    // it.
    QAction* item = window.MenuItem({QStringLiteral("&File")}, ID_FILE_SAVE_SUMMARY_AS_WEB_PAGE);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();

    ASSERT_EQ(Prompt().FileRequests().size(), 1u);
    const Prompt::FileRequest& request = Prompt().FileRequests().back();
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.defaultName, QStringLiteral("Algebra 1_Summary.html"));
    EXPECT_EQ(request.filter, QStringLiteral("Web Page File (*.html)"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("html"));
    const QByteArray page = SummaryWebPage::Bytes(Class(), StudentField::Names);
    // Checked on the core function's own bytes, because the comparison with the file alone would
    // pass even if both had the same escaping mistake.
    EXPECT_TRUE(page.contains("Smith &amp; Sons &lt;Jr&gt;, Zo&#235;"));
    EXPECT_EQ(FileBytes(path), page);
    EXPECT_EQ(window.Messages(), 0);

    // A page that cannot be written is reported and leaves no file.
    const QString missingFolder = Path("no such folder/summary.html");
    dialogs.Answer([](QDialog* d) { d->reject(); });
    Prompt().QueueFileName(missingFolder);
    item->trigger();
    ASSERT_EQ(window.Messages(), 1);
    EXPECT_EQ(Prompt().Messages()[0].icon, Prompt::Icon::Error);
    EXPECT_FALSE(QFile::exists(missingFolder));
}

// A score typed in a category tab and at once the summary page, the summary export and the
// partner service's class summary: each file holds the grades of after the edit, those of
// the same class calculated afresh, for every subject it writes.
TEST_F(ExportCommands, SummariesWrittenAfterAnEditHoldTheGradesOfNow)
{
    // A second class built the same way as the window's. It gets the same edit and is then
    // calculated in full, which gives the expected files without using the window.
    auto edited = ExportedClass();
    CGBCellRecord& cell = *edited->m_subjects[0]->Category(1)->Cell(0, 1);
    const QString before = cell.m_text;
    // The typed score must differ from the one already there, or the edit would change nothing:
    // "1" becomes "2", and anything else becomes "1".
    const QString typed = before == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    cell.SetText(typed);
    edited->CalculateAllSubjects();
    const ExportClass expected = ExportClass::Of(*edited, edited->SubjectInFront());
    const struct {
        int id;
        const char* file;
        QByteArray bytes;
        // True for the exports that first ask for names or ID numbers. Only for these is a dialog
        // answer queued; rejecting the dialog leaves the choice at names.
        bool asksNamesOrNumbers;
    } exports[] = {
        {ID_FILE_SAVE_SUMMARY_AS_WEB_PAGE, "summary.html", SummaryWebPage::Bytes(expected, StudentField::Names), true},
        {ID_EXPORT_SUMMARY, "summary.csv", GradeSummaryExport::SummaryCsv(expected, StudentField::Names), true},
        {ID_EXPORT_OXLANE_SUMMARY, "class.csv", PartnerSummaryExport::ClassSummary(expected), false},
    };
    ScriptedDialogs dialogs;
    for (const auto& exported : exports) {
        SCOPED_TRACE(exported.file);
        // The score goes in through the window, as the teacher types it, and the test asks for no
        // calculation before the export. Grades left over from before the edit would show up in
        // the file.
        window.TypeScore(1, 0, 1, typed);
        ASSERT_EQ(window.Score(1, 0, 1)->m_text, typed);
        if (exported.asksNamesOrNumbers)
            dialogs.Answer([](QDialog* d) { d->reject(); });
        Prompt().QueueFileName(Path(exported.file));
        // Run by id, since these exports are spread over two menus.
        window.Main().Actions().Run(exported.id);
        EXPECT_EQ(FileBytes(Path(exported.file)), exported.bytes);
        // The next export starts from the score and grades of before the edit again.
        window.Score(1, 0, 1)->SetText(before);
        window.Doc().CalculateAllSubjects();
    }
}

TEST_F(ExportCommands, EveryExportIsOnTheMenu)
{
    for (int id : { ID_EXPORT_SUMMARY, ID_EXPORT_ASSIGNMENT_CATEGORY, ID_EXPORT_STUDENT_DATA,
             ID_EXPORT_HANDHELD_STUDENT_LIST, ID_EXPORT_HANDHELD_ASSIGNMENTS, ID_EXPORT_MAILING_LABELS,
             ID_EXPORT_OXLANE_SUMMARY, ID_EXPORT_OXLANE_STUDENT_SUMMARY }) {
        ASSERT_NE(ExportItem(window, id), nullptr) << id;
        EXPECT_TRUE(ExportItem(window, id)->isEnabled()) << id;
    }
    // Daily attendance waits for attendance to be set up.
    EXPECT_FALSE(ExportItem(window, ID_EXPORT_DAILY_ATTENDANCE)->isEnabled());
}
