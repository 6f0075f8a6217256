/*
 * Covers the Subject Report, Proficiency and Deficiency tabs and the developer programs that
 * produce the same reports without a window. The window tests open a tab by title, queue dialog
 * answers, send a command and then read the pane's layout, the document, the profile, the messages
 * or the PDF. The tool tests save the class to a file first, run the program's entry function in
 * this process, and compare its output and exit result with what the window gives. Student indexes
 * in the document start at 0, while the tools' --student starts at 1.
 */
#include "GridWindow.h"
#include "PrintAnswers.h"
#include "ReportClass.h"
#include "Screenshot.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "resources/CommandIds.h"
#include "shell/CommandRouter.h"
#include "studentreports/SubjectReport.h"
#include "studentreports/ui/CGBStudentReportPane.h"
#include "support/ClassBuilder.h"
#include "support/PdfText.h"
#include "tools/ReportPage.h"
#include "tools/StderrPrompt.h"
#include "tools/ToolRun.h"
#include "tools/ui/ReportPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Finds the text anywhere inside a header or body item, so a name is found within a longer
// heading.
bool HasText(const ReportLayout& layout, const QString& text)
{
    for (const auto* list : { &layout.header, &layout.body }) {
        for (const CGBTextCell& item : *list) {
            if (item.text.contains(text))
                return true;
        }
    }
    return false;
}

// What a layout shows, item by item.
QString Shown(const ReportLayout& layout)
{
    // Takes the lines as drawn, header before body, so two results are equal only if the same
    // lines come in the same order.
    QStringList texts;
    for (const auto* list : { &layout.header, &layout.body }) {
        for (const CGBTextCell& item : *list)
            texts << item.DrawnLines();
    }
    return texts.join(QLatin1Char('\n'));
}

// All three report tabs use this pane class; the cast gives null if the tab put another view in
// the slot.
CGBStudentReportPane* ShowReport(GridWindow& window, const QString& tab)
{
    window.ShowTab(TabTitled(*window.Frame().CategoryTabs(), tab));
    return dynamic_cast<CGBStudentReportPane*>(window.Frame().View(VIEW_OTHER));
}

// Runs a developer program's report run in this process.
int RunReportTool(int (*run)(ToolRun&), const QStringList& arguments)
{
    // Only the run function matters here, so the verb's other texts are a placeholder name and
    // empty strings. The prompt is declared before the run that uses it and so outlives it.
    const ToolVerb verb { QStringLiteral("test"), QString(), QString(), run };
    StderrPrompt prompt;
    ToolRun tool(verb, arguments, prompt);
    return run(tool);
}

} // namespace

TEST(SubjectReportWindow, TabsShowTheCurrentStudentAndTheStripMovesBetweenStudents)
{
    auto window = ReportClass();
    window->Doc().m_currentStudent = 1;
    // Each tab must pick up the document's current student, index 1, which is Pupil Student002.
    for (const char* tab : { "Subject Report", "Proficiency", "Deficiency" }) {
        CGBStudentReportPane* pane = ShowReport(*window, QString::fromLatin1(tab));
        ASSERT_NE(pane, nullptr) << tab;
        EXPECT_EQ(pane->Student(), 1) << tab;
        EXPECT_TRUE(HasText(pane->Layout(), QStringLiteral("Pupil Student002"))) << tab;
    }
    // The loop ended on Deficiency, so the Subject Report is brought back before its strip is
    // used.
    CGBStudentReportPane* pane = ShowReport(*window, QStringLiteral("Subject Report"));
    EXPECT_TRUE(HasText(pane->Layout(), QStringLiteral("Student Report:  Pupil Student002")));
    pane->resize(600, 500);
    Screenshot(window->Main(), QStringLiteral("subject-report.png"));

    // Moving in the strip changes the document's current student along with the pane's, from 1 to
    // 2.
    pane->findChild<QToolButton*>(QStringLiteral("nextStudent"))->click();
    EXPECT_EQ(pane->Student(), 2);
    EXPECT_EQ(window->Doc().m_currentStudent, 2);
    EXPECT_TRUE(HasText(pane->Layout(), QStringLiteral("Pupil Student003")));
    QComboBox* students = pane->findChild<QComboBox*>(QStringLiteral("studentChoice"));
    EXPECT_EQ(students->currentIndex(), 2);
    // The signal is raised directly because setting a combo box's index in code does not emit
    // activated; its argument is the student index. Student 3 is the last of the class, so Next
    // must be disabled and Previous leads back to 2.
    students->activated(3);
    EXPECT_TRUE(HasText(pane->Layout(), QStringLiteral("Pupil Student004")));
    EXPECT_FALSE(pane->findChild<QToolButton*>(QStringLiteral("nextStudent"))->isEnabled());
    pane->findChild<QToolButton*>(QStringLiteral("previousStudent"))->click();
    EXPECT_EQ(pane->Student(), 2);
}

// A score typed, then a report tab: the report shows the averages the score gives, as it
// does once Calculate Grades ran.
TEST(SubjectReportWindow, EachTabShowsTheAveragesOfAScoreJustTyped)
{
    for (const char* tab : { "Subject Report", "Proficiency", "Deficiency" }) {
        SCOPED_TRACE(tab);
        // A new window for each tab, so that the Calculate Grades of one pass cannot help the
        // next.
        auto window = ReportClass();
        window->TypeScore(1, 0, 0, QStringLiteral("1"));
        // Makes sure the score really arrived; otherwise the two layouts could agree without
        // anything having changed.
        ASSERT_EQ(window->Score(1, 0, 0)->m_text, QStringLiteral("1"));
        CGBStudentReportPane* pane = ShowReport(*window, QString::fromLatin1(tab));
        ASSERT_NE(pane, nullptr);
        // Kept as text before Calculate Grades runs. Read afterwards, it would match whether or
        // not the tab had worked out the averages itself.
        const QString shown = Shown(pane->Layout());
        window->Command(ID_CALCULATE_GRADES);
        EXPECT_EQ(shown.toStdString(), Shown(ShowReport(*window, QString::fromLatin1(tab))->Layout()).toStdString());
    }
}

TEST(SubjectReportWindow, ShowIdsAndCustomizeReportChangeWhatIsShown)
{
    auto window = ReportClass();
    window->Doc().m_students[0]->m_idNumber = QStringLiteral("4711");
    CGBStudentReportPane* pane = ShowReport(*window, QStringLiteral("Subject Report"));
    ASSERT_NE(pane, nullptr);
    // The caption names the next action, so it reads Show IDs while they are hidden and Hide IDs
    // after the command.
    EXPECT_EQ(window->Main().Router().State(IDC_SHOW_IDS).text, QStringLiteral("Show IDs"));
    window->Command(IDC_SHOW_IDS);
    EXPECT_TRUE(HasText(pane->Layout(), QStringLiteral("Pupil Student001 [4711]")));
    EXPECT_EQ(window->Main().Router().State(IDC_SHOW_IDS).text, QStringLiteral("Hide IDs"));
    window->Command(IDC_SHOW_IDS);
    // The second command must take the number out of the same pane again, not just change the
    // caption.
    EXPECT_FALSE(HasText(pane->Layout(), QStringLiteral("[4711]")));

    // Class averages on, the first category as its summary only.
    EXPECT_FALSE(HasText(pane->Layout(), QStringLiteral("Class Ave.")));
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        // Box 1191 turns on the class averages and button 6701 makes the first category a summary.
        // The second is looked up as QAbstractButton, which fits a check box and a radio button
        // alike.
        dialog->findChild<QCheckBox*>(QStringLiteral("1191"))->setChecked(true);
        dialog->findChild<QAbstractButton*>(QStringLiteral("6701"))->setChecked(true);
        dialog->accept();
    });
    window->Command(IDC_CUSTOMIZE_REPORT);
    EXPECT_TRUE(HasText(pane->Layout(), QStringLiteral("Class Ave.")));
    // Categories are counted from 1. This choice is kept in the class, whereas the averages choice
    // checked below goes to the profile.
    EXPECT_TRUE(window->Doc().SubjectInFront()->Category(1)->m_reportSummaryOnly);
    EXPECT_TRUE(HasText(pane->Layout(), QStringLiteral("Missing Assignments:  ")));
    EXPECT_EQ(window->Env().profile().Int(ProfileKey::ReportCategoryAverages), 1);
}

TEST(SubjectReportWindow, SetCutoffIsTheNoticesAndStoresTheWholePercent)
{
    auto window = ReportClass();
    ShowReport(*window, QStringLiteral("Subject Report"));
    // The plain subject report has no cut-off, so the command is off here and on for the
    // Proficiency notice.
    EXPECT_FALSE(window->Main().Router().State(IDC_SET_CUTOFF).enabled);
    ShowReport(*window, QStringLiteral("Proficiency"));
    ASSERT_TRUE(window->Main().Router().State(IDC_SET_CUTOFF).enabled);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Set Proficiency Percent"));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("1051"));
        // The field opens with 90, the cut-off in force before the change.
        EXPECT_EQ(field->text(), QStringLiteral("90"));
        field->setText(QStringLiteral("85"));
        dialog->accept();
    });
    window->Command(IDC_SET_CUTOFF);
    // Stored as a percent and not as a fraction: 85 typed gives 85.0, not 0.85.
    EXPECT_EQ(window->Doc().m_reports.proficiencyCutoff, 85.0f);
}

TEST(SubjectReportWindow, WebPageWritesTheStudentsPage)
{
    auto window = ReportClass();
    window->Doc().m_currentStudent = 2;
    CGBStudentReportPane* pane = ShowReport(*window, QStringLiteral("Subject Report"));
    ASSERT_NE(pane, nullptr);
    const QString path = QDir(window->Env().dir()).filePath(QStringLiteral("page.html"));
    window->Env().prompt().QueueFileName(path);
    window->Command(IDC_WEB_PAGE);
    ASSERT_EQ(window->Env().prompt().FileRequests().size(), 1u);
    // Only the part after the last slash is compared, since the directory offered depends on the
    // test's environment.
    EXPECT_EQ(window->Env().prompt().FileRequests()[0].defaultName.section(QLatin1Char('/'), -1),
        QStringLiteral("Pupil_Student003_Report.html"));
    // The expected page is built from the pane's own request and compared byte for byte, so the
    // command must write exactly what the report kind produces, encoding and line ends included.
    CGBHTMLFile expected;
    SubjectReport::Kind().WritePage(expected, pane->Request());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected.FileBytes());
}

TEST(SubjectReportWindow, PrintClassPrintsOnePageSetPerChosenStudent)
{
    auto window = ReportClass();
    ShowReport(*window, QStringLiteral("Subject Report"));
    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("class.pdf"));
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        // Clears the student at index 1, Student002, from the list.
        dialog->findChild<QCheckBox*>(QStringLiteral("5001"))->setChecked(false);
        dialog->accept();
    });
    PrintTo(dialogs, pdf);
    window->Command(IDC_PRINT_CLASS);
    const int pages = PdfPageCount(pdf);
    // Asserted, because the loop below reads pages 1 to 3.
    ASSERT_EQ(pages, 3);
    // The pages keep the class order and close the gap: with Student002 left out, page 2 belongs
    // to Student003.
    for (const auto& [page, name] :
        { std::pair { 1, "Student001" }, std::pair { 2, "Student003" }, std::pair { 3, "Student004" } })
        EXPECT_TRUE(PdfPageText(pdf, page).contains(QString::fromLatin1(name))) << page;
}

TEST(SubjectReportWindow, PrintClassOfNoticesAsksTheCutoffAndSkipsStudentsWithoutAverage)
{
    auto window = ReportClass();
    CGDoc& doc = window->Doc();
    // Student004 has nothing graded: no average, no notice.
    for (int k = 1; k <= 2; ++k) {
        // Row 3 is the fourth student; the three columns are emptied in both categories.
        for (int c = 0; c < 3; ++c)
            doc.SubjectInFront()->Category(k)->Cell(3, c)->SetText(QString());
    }
    // The averages are worked out again after the cells are emptied, so Student004 has none when
    // the notices are chosen.
    doc.CalculateGrades(false);
    ShowReport(*window, QStringLiteral("Deficiency"));
    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("notices.pdf"));
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        // With a cut-off of 200 every student who has an average gets a deficiency notice, which
        // leaves three of the four. The cut-off is asked first, then the students, then the print
        // settings.
        dialog->findChild<QLineEdit*>(QStringLiteral("1052"))->setText(QStringLiteral("200"));
        dialog->accept();
    });
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    PrintTo(dialogs, pdf);
    window->Command(IDC_PRINT_CLASS);
    EXPECT_EQ(doc.m_reports.deficiencyCutoff, 200.0f);
    EXPECT_EQ(PdfPageCount(pdf), 3);
    for (int page = 1; page <= 3; ++page)
        EXPECT_FALSE(PdfPageText(pdf, page).contains(QStringLiteral("Student004"))) << page;
    EXPECT_EQ(window->Messages(), 1) << "the student without an average is named";

    // A cut-off no average reaches: said in words after the student without one, and
    // nothing printed.
    ScriptedDialogs none;
    // No print answers are queued this time, because the command must stop before it reaches
    // printing.
    none.Answer([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("1052"))->setText(QStringLiteral("0"));
        dialog->accept();
    });
    none.Answer([](QDialog* dialog) { dialog->accept(); });
    window->Command(IDC_PRINT_CLASS);
    // One message is left from the first run and two are new: index 1 names Student004 again and
    // index 2 says that nobody reached the cut-off.
    ASSERT_EQ(window->Messages(), 3);
    EXPECT_TRUE(window->Env().prompt().Messages()[1].text.contains(QStringLiteral("Student004")));
    EXPECT_EQ(window->Env().prompt().Messages()[2].text, QStringLiteral("No student reached the cut-off: no average is at or below 0%."));
}

// A chosen student whose report is refused is left out of the job and named, with the
// reason, in one message once the others are printed.
TEST(SubjectReportWindow, PrintClassNamesTheChosenStudentsWhoseReportIsRefused)
{
    auto window = ReportClass();
    ShowReport(*window, QStringLiteral("Subject Report"));
    // A damaged class: the first category has no row for the last student.
    window->Doc().SubjectInFront()->Category(1)->m_cells.resize(9);
    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("class.pdf"));
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); }); // every student
    PrintTo(dialogs, pdf);
    // Taken just before the command, so that only its own messages are counted.
    const int messages = window->Messages();
    window->Command(IDC_PRINT_CLASS);
    ASSERT_EQ(PdfPageCount(pdf), 3);
    // Student003 on the last page shows that the three intact reports were printed in full.
    EXPECT_TRUE(PdfPageText(pdf, 3).contains(QStringLiteral("Student003")));
    ASSERT_EQ(window->Messages(), messages + 1);
    const QString text = window->Env().prompt().Messages().back().text;
    // The message gives the name with the surname first, followed by the reason; a student whose
    // report was printed must not appear in it.
    EXPECT_TRUE(text.contains(QStringLiteral("Student004, Pupil: This student's report cannot be made"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Student003"))) << text.toStdString();
}

TEST(SubjectReportWindow, WebPageOfAStudentTheGridLacksWritesNothingAndSaysWhy)
{
    auto window = ReportClass();
    // Selects the student whose row is cut away below. The tab is opened while the class is still
    // whole, so the refusal has to come from the command.
    window->Doc().m_currentStudent = 3;
    ShowReport(*window, QStringLiteral("Subject Report"));
    // A damaged class: the first category has no row for the last student.
    window->Doc().SubjectInFront()->Category(1)->m_cells.resize(9);
    const int messages = window->Messages();
    window->Command(IDC_WEB_PAGE);
    // The refusal comes before a file name is asked for, so the user never picks a file that would
    // not be written.
    EXPECT_TRUE(window->Env().prompt().FileRequests().empty());
    EXPECT_EQ(window->Messages(), messages + 1);
}

TEST(SubjectReportWindow, DeveloperProgramsWriteThePageAndPrintTheClass)
{
    auto window = ReportClass();
    const QDir dir(window->Env().dir());
    const QString in = dir.filePath(QStringLiteral("class.mkb"));
    // The programs read the class from disk, so it has to be saved before the first run.
    ASSERT_TRUE(window->Doc().DoSave(in));

    // The page of --student 2 is the page Web Page writes for the second student.
    const QString page = dir.filePath(QStringLiteral("page.html"));
    // Student 2 here is index 1 in the document, which is selected below before the window writes
    // its page. The --today option gives the program a set date in place of the day the test runs.
    ASSERT_EQ(RunReportTool(&ReportPage::Run,
                  { QStringLiteral("subject"), in, page, QStringLiteral("--student"), QStringLiteral("2"),
                      QStringLiteral("--today"), QStringLiteral("2024-03-05") }),
        ToolRun::Done);
    window->Doc().m_currentStudent = 1;
    ShowReport(*window, QStringLiteral("Subject Report"));
    const QString saved = dir.filePath(QStringLiteral("saved.html"));
    window->Env().prompt().QueueFileName(saved);
    window->Command(IDC_WEB_PAGE);
    QFile tool(page);
    QFile command(saved);
    ASSERT_TRUE(tool.open(QIODevice::ReadOnly) && command.open(QIODevice::ReadOnly));
    EXPECT_EQ(tool.readAll(), command.readAll());
    // Run again without --student and --today, the program ends with Stopped instead of Done.
    EXPECT_EQ(RunReportTool(&ReportPage::Run, { QStringLiteral("subject"), in, page }), ToolRun::Stopped);

    // Every student, one page set each; the deficiency notices at a cut-off of 0 none, which
    // stops at the message that no student reached it.
    const QString pdf = dir.filePath(QStringLiteral("class.pdf"));
    ASSERT_EQ(
        RunReportTool(&ReportPrint::Run,
            { QStringLiteral("subject"), in, pdf, QStringLiteral("--students"), QStringLiteral("all") }),
        ToolRun::Done);
    // All four students are printed at one page each, and the last page must be the last
    // student's.
    ASSERT_EQ(PdfPageCount(pdf), 4);
    EXPECT_TRUE(PdfPageText(pdf, 4).contains(QStringLiteral("Student004")));
    EXPECT_EQ(RunReportTool(&ReportPrint::Run,
                  { QStringLiteral("deficiency"), in, pdf, QStringLiteral("--students"),
                      QStringLiteral("all"), QStringLiteral("--cutoff"), QStringLiteral("0") }),
        ToolRun::Stopped);
    // A cut-off of 201 is rejected as a wrong argument, which is a different result from 0, an
    // accepted value that no student reaches.
    EXPECT_EQ(RunReportTool(&ReportPrint::Run,
                  { QStringLiteral("deficiency"), in, pdf, QStringLiteral("--students"),
                      QStringLiteral("all"), QStringLiteral("--cutoff"), QStringLiteral("201") }),
        ToolRun::UsageError);
    // Writes to the same PDF path as the class print, so page 1 must now hold the proficiency
    // notice.
    ASSERT_EQ(
        RunReportTool(&ReportPrint::Run,
            { QStringLiteral("proficiency"), in, pdf, QStringLiteral("--student"), QStringLiteral("3") }),
        ToolRun::Done);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("Proficiency:")));
}

// A long report prints as the pages its markers cut, and a page range prints exactly those
// pages of it.
TEST(SubjectReportWindow, LongReportsPrintPageByPageAndByRange)
{
    // Three categories of thirty assignments make the report too long for one page, which the
    // assertion on the page count confirms.
    auto doc = ClassBuilder().Students(2).Categories(3).Assignments(30).Build();
    // Calculated before saving, so the file the program reads already carries the averages.
    doc->CalculateGrades(false);
    GridWindow window(std::move(doc));
    const QDir dir(window.Env().dir());
    const QString in = dir.filePath(QStringLiteral("long.mkb"));
    ASSERT_TRUE(window.Doc().DoSave(in));
    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    // The paper is named in both runs, because page breaks depend on its size and the two PDFs are
    // compared page against page.
    ASSERT_EQ(RunReportTool(&ReportPrint::Run,
                  { QStringLiteral("subject"), in, all, QStringLiteral("--student"), QStringLiteral("1"),
                      QStringLiteral("--paper"), QStringLiteral("letter") }),
        ToolRun::Done);
    const int pages = PdfPageCount(all);
    // At least two pages are needed here, since the second run asks for page 2.
    ASSERT_GE(pages, 2);
    EXPECT_TRUE(PdfPageText(all, 1).contains(QStringLiteral("Student Report:")));
    // The grading scale closes the report, so finding it on the last page shows that the end was
    // not cut off.
    EXPECT_TRUE(PdfPageText(all, pages).contains(QStringLiteral("Grading Scale:")));

    const QString second = dir.filePath(QStringLiteral("second.pdf"));
    // The range runs from page 2 to page 2 and so yields a single page. That page is number 1 in
    // the new file and must have the same text as page 2 of the full print.
    ASSERT_EQ(RunReportTool(&ReportPrint::Run,
                  { QStringLiteral("subject"), in, second, QStringLiteral("--student"), QStringLiteral("1"),
                      QStringLiteral("--paper"), QStringLiteral("letter"), QStringLiteral("--pages"),
                      QStringLiteral("2-2") }),
        ToolRun::Done);
    ASSERT_EQ(PdfPageCount(second), 1);
    EXPECT_EQ(PdfPageText(second, 1), PdfPageText(all, 2));
}
