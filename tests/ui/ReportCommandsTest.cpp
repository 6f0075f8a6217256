#include "GridWindow.h"
#include "ReportClass.h"
#include "PrintAnswers.h"
#include "ProgressWindows.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "reports/AssignmentReport.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportHeader.h"
#include "reports/ui/CGBReportKindPane.h"
#include "resources/CommandIds.h"
#include "shell/AfterFirstPaint.h"
#include "shell/IdleWork.h"
#include "shell/CGBDialogProgressBar.h"
#include "shell/CMainFrame.h"
#include "shell/CommandActions.h"
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A class window of a class whose grades are not calculated, opened with Auto Calculate
// off as the class was stored, and what the teacher does at the program's first idle moment
// after the window's first paint: the window's work ahead (its cells read and grades
// calculated while the program is idle) has begun then and done no step yet.
struct RightAfterPaint {
    TestEnvironment env;
    CMainFrame main;
    CChildFrame* frame = nullptr;

    explicit RightAfterPaint(int students)
    {
        AppState::Global().autoCalculate = false;
        env.profile().Set(ProfileKey::DontAskCustomizeReport, 1);
        main.resize(1000, 700);
        main.show();
        auto doc = ClassBuilder().Students(students).Categories(2).Assignments(150).Build();
        doc->InvalidateGrades();
        doc->SetModified(false, false);
        frame = CChildFrame::Open(main, std::move(doc));
    }

    ~RightAfterPaint()
    {
        frame->Document()->SetModified(false, false);
        main.MdiArea()->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RightAfterPaint(const RightAfterPaint&) = delete;
    RightAfterPaint& operator=(const RightAfterPaint&) = delete;

    // Runs the program's loop until the window is painted and `clicks` ran right after.
    void Then(const std::function<void()>& clicks)
    {
        bool clicked = false;
        AfterFirstPaint::Run(*frame, *frame, [&] {
            clicks();
            clicked = true;
        });
        RunUntil([&] { return clicked; });
        ASSERT_TRUE(clicked);
    }

    CGBSubject& Subject() { return *frame->Document()->SubjectInFront(); }
    QTabBar& Tabs() { return *frame->CategoryTabs(); }
    int Tab(const char* title) { return TabTitled(Tabs(), QString::fromLatin1(title)); }
    bool ReportShown(int tab) { return frame->CurrentView() == VIEW_OTHER && Tabs().currentIndex() == tab; }
    bool WorkAheadDone() { return frame->findChild<IdleWork*>() == nullptr; }

    // Runs the program's loop until `done`, or for a time far longer than the work ahead
    // takes even under the sanitizers.
    template <typename Done>
    void RunUntil(Done done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

// Students of a class of two categories of 150 assignments: its cells more than a report
// tab's click calculates itself while the window works ahead, and fewer.
constexpr int kBigClass = 200;
constexpr int kSmallClass = 20;

constexpr int kAssignmentReportTab = 9; // after the summary, two categories and six report tabs

QStringList Texts(const std::vector<CGBTextCell>& items)
{
    QStringList texts;
    for (const CGBTextCell& item : items)
        texts << item.text;
    return texts;
}

// A class of two categories with graded scores, in a main window.
std::unique_ptr<GridWindow> SampleClass()
{
    auto doc = ClassBuilder().Students(6).Categories(2).Assignments(3).Build();
    doc->CalculateGrades(false);
    return std::make_unique<GridWindow>(std::move(doc));
}

// The second assignment of the first category chosen in the grid, then its report.
CGBReportKindPane* OpenAssignmentReport(GridWindow& window)
{
    window.ShowTab(1);
    window.Click(window.Body(), 2);
    window.Command(ID_ASSIGNMENT_REPORT);
    return dynamic_cast<CGBReportKindPane*>(window.Frame().View(VIEW_OTHER));
}

QString Today(GridWindow& window)
{
    return RequestOf(window.Doc()).header.date;
}

// The rows of the report in the order they are laid out, top to bottom.
QStringList RowNames(const ReportLayout& layout)
{
    std::vector<const CGBTextCell*> rows;
    for (const CGBTextCell& item : layout.body) {
        if (!item.IsPageBreak() && item.kind == CellKind::RowName)
            rows.push_back(&item);
    }
    std::sort(rows.begin(), rows.end(), [](const CGBTextCell* a, const CGBTextCell* b) { return a->box.top < b->box.top; });
    QStringList names;
    for (const CGBTextCell* row : rows)
        names << row->text;
    return names;
}

} // namespace

// A report tab clicked before the window's work ahead is done does not do the rest of that
// work in the click when it is more than a click should hold the window for: the grid stays
// until the work's last step, the click calculating nothing, and then the report comes with
// its tab, its grades calculated and the class unmodified. A small class's report comes at
// once. Once the work is done, a report tab clicked after a score was typed comes at once
// with the grades of the score, whatever the class's size.
TEST(ReportCommands, AReportTabClickedBeforeTheWorkAheadIsDoneComesAfterItInABigClass)
{
    for (const int students : {kBigClass, kSmallClass}) {
        SCOPED_TRACE(students);
        const bool waits = students == kBigClass;
        RightAfterPaint window(students);
        ASSERT_EQ(window.Subject().m_gradesUpToDate, 0);
        const int report = window.Tab("Report Card #1");
        ASSERT_GE(report, 0);
        window.Then([&] {
            window.Tabs().setCurrentIndex(report);
            EXPECT_EQ(window.ReportShown(report), !waits);
            EXPECT_EQ(window.Subject().m_gradesUpToDate, waits ? 0 : 1);
        });
        window.RunUntil([&] { return window.ReportShown(report); });
        EXPECT_TRUE(window.ReportShown(report));
        EXPECT_EQ(window.Subject().m_gradesUpToDate, 1);
        // The calculation ahead leaves the modified marker alone.
        if (waits) {
            EXPECT_FALSE(window.frame->Document()->IsModified());
        }

        window.RunUntil([&] { return window.WorkAheadDone(); });
        ASSERT_TRUE(window.WorkAheadDone());
        window.Tabs().setCurrentIndex(1);
        window.Subject().m_categories[1]->m_cells.front()->SetText(QStringLiteral("1"));
        ASSERT_EQ(window.Subject().m_gradesUpToDate, 0);
        window.Tabs().setCurrentIndex(report);
        EXPECT_TRUE(window.ReportShown(report));
        EXPECT_EQ(window.Subject().m_gradesUpToDate, 1);
    }
}

// A report asked for before the work ahead is done does not come when the teacher shows
// a category before the work ends; asked for twice, the kind asked for last comes.
TEST(ReportCommands, AReportWaitingForTheWorkAheadFollowsTheTeachersLastClick)
{
    for (const bool category : {true, false}) {
        SCOPED_TRACE(category);
        RightAfterPaint window(kBigClass);
        const int grid = window.Tabs().currentIndex();
        const int last = category ? (grid == 1 ? 2 : 1) : window.Tab("Student Report");
        ASSERT_GE(last, 0);
        window.Then([&] {
            window.Tabs().setCurrentIndex(window.Tab("Report Card #1"));
            EXPECT_EQ(window.frame->CurrentView(), VIEW_GRID);
            window.Tabs().setCurrentIndex(last);
        });
        window.RunUntil([&] { return window.WorkAheadDone(); });
        ASSERT_TRUE(window.WorkAheadDone());
        // What the work's end let run.
        QCoreApplication::processEvents();
        EXPECT_EQ(window.frame->CurrentView(), category ? VIEW_GRID : VIEW_OTHER);
        EXPECT_EQ(window.Tabs().currentIndex(), last);
    }
}

TEST(ReportCommands, TheAssignmentReportTabShowsTheAssignmentOfTheCurrentCell)
{
    auto window = SampleClass();
    CGBReportKindPane* pane = OpenAssignmentReport(*window);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_OTHER);
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_ASSIGNMENT_REPORT);
    EXPECT_EQ(window->Frame().CategoryTabs()->currentIndex(), kAssignmentReportTab);
    EXPECT_EQ(pane->Request().category, 1);
    EXPECT_EQ(pane->Request().column, 1);
    EXPECT_TRUE(Texts(pane->Layout().header).join('|').contains(QStringLiteral("Built Class")));
    const QStringList body = Texts(pane->Layout().body);
    EXPECT_TRUE(body.contains(QStringLiteral("Category 1"))) << body.join('|').toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("A2")));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(body.contains(window->Doc().m_students[std::size_t(i)]->GetName())) << i;
    EXPECT_EQ(window->Messages(), 0);
    window->Main().resize(1000, 700);
    window->Main().grab().save(QDir(qEnvironmentVariable("MARKLOW_SCREENSHOT_DIR", QDir::tempPath()))
                                   .filePath(QStringLiteral("assignment-report-tab.png")));

    // The bar's buttons act on the report and name what they would do next.
    QPushButton* numbers = window->Frame().BarButton(CONTEXT_BAR_ASSIGNMENT_REPORT, IDC_USE_STUDENT_NUMBERS);
    EXPECT_TRUE(numbers->isEnabled());
    window->Command(IDC_USE_STUDENT_NUMBERS);
    EXPECT_TRUE(pane->Request().showNumbers);
    EXPECT_EQ(numbers->text(), QStringLiteral("Use Student Names"));
    window->Command(IDC_USE_STUDENT_NUMBERS);
    EXPECT_EQ(numbers->text(), QStringLiteral("Use Student Numbers"));
    window->Command(IDC_RANK_REPORT);
    EXPECT_EQ(pane->Request().order, ReportRequest::Order::Ranked);

    // Back on the grid, the grid prints again and the report buttons are off.
    window->ShowTab(2);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_GRID);
    EXPECT_EQ(window->Main().Router().TargetFor(ID_FILE_PRINT), window->Active());
}

// Use Student Numbers lays the rows out again in the class's order, undoing a rank.
TEST(ReportCommands, UseStudentNumbersUndoesARank)
{
    auto window = SampleClass();
    QStringList numbers;
    for (std::size_t i = 0; i < window->Doc().m_students.size(); ++i) {
        window->Doc().m_students[i]->m_idNumber = QString::number(101 + i);
        numbers << window->Doc().m_students[i]->m_idNumber;
    }
    CGBReportKindPane* pane = OpenAssignmentReport(*window);
    ASSERT_NE(pane, nullptr);
    window->Command(IDC_RANK_REPORT);
    QStringList names;
    for (const auto& student : window->Doc().m_students)
        names << student->m_name;
    const QStringList ranked = RowNames(pane->Layout());
    ASSERT_EQ(ranked.size(), names.size());
    ASSERT_NE(ranked, names) << "the class's scores must rank in another order";

    window->Command(IDC_USE_STUDENT_NUMBERS);
    EXPECT_EQ(pane->Request().order, ReportRequest::Order::Document);
    EXPECT_EQ(RowNames(pane->Layout()), numbers);
    window->Command(IDC_SORT_REPORT); // by number, highest first
    window->Command(IDC_USE_STUDENT_NUMBERS);
    EXPECT_EQ(RowNames(pane->Layout()), names);
}

TEST(ReportCommands, TheAssignmentReportIsRefusedOnTheSummaryAndTheNames)
{
    auto window = SampleClass();
    window->ShowTab(0);
    window->Frame().CategoryTabs()->setCurrentIndex(kAssignmentReportTab);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_GRID);
    EXPECT_EQ(window->Frame().CategoryTabs()->currentIndex(), 0);
    ASSERT_EQ(window->Env().prompt().Messages().size(), 1u);
    EXPECT_EQ(window->Env().prompt().Messages()[0].text, QStringLiteral("Please select an assignment"));
    EXPECT_EQ(window->Env().prompt().Messages()[0].title, QStringLiteral("Marklow Rudodiruv"));

    window->ShowTab(2); // the name pane is in front
    window->Command(ID_ASSIGNMENT_REPORT);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_GRID);
    EXPECT_EQ(window->Frame().CategoryTabs()->currentIndex(), 2);
    EXPECT_EQ(window->Messages(), 2);
}

TEST(ReportCommands, WebPageWritesTheReportUnderTheChosenName)
{
    auto window = SampleClass();
    CGBReportKindPane* pane = OpenAssignmentReport(*window);
    ASSERT_NE(pane, nullptr);
    window->Command(IDC_RANK_REPORT);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    window->Env().prompt().QueueFileName(path);
    window->Command(IDC_WEB_PAGE);
    ASSERT_EQ(window->Env().prompt().FileRequests().size(), 1u);
    EXPECT_TRUE(window->Env().prompt().FileRequests()[0].defaultName.endsWith(QStringLiteral("A2Report.html")));

    // The page of the report as shown, ranked, byte for byte.
    CGBHTMLFile expected;
    expected.BeginPage();
    AssignmentReport(pane->Request()).WriteHtml(expected);
    expected.EndPage();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected.FileBytes());
    EXPECT_TRUE(expected.FileBytes().contains("Student006, Pupil"));
}

TEST(ReportCommands, PrintReportWritesTheHeaderDateAndBodyPageByPage)
{
    auto doc = ClassBuilder().Students(70).Categories(2).Assignments(3).Build();
    doc->CalculateGrades(false);
    auto window = std::make_unique<GridWindow>(std::move(doc));
    ASSERT_NE(OpenAssignmentReport(*window), nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ScriptedDialogs dialogs;
    PrintTo(dialogs, pdf);
    window->Command(ID_FILE_PRINT);
    const int pages = PdfPageCount(pdf);
    ASSERT_GT(pages, 1);
    QString whole;
    for (int page = 1; page <= pages; ++page)
        whole += PdfPageText(pdf, page);
    const QString first = PdfPageText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Built Class")));
    EXPECT_TRUE(first.contains(Today(*window))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Assignment Name:")));
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(whole.count(window->Doc().m_students[std::size_t(i)]->GetName()), 1) << i;
    EXPECT_TRUE(PdfPageText(pdf, pages).contains(QStringLiteral("Grading Scale:")));
}

TEST(ReportCommands, AssignmentInformationOnTheSummaryShowsTheClassStatistics)
{
    auto window = SampleClass();
    window->ShowTab(0);
    window->Command(ID_ASSIGNMENT_INFO);
    EXPECT_EQ(window->Frame().CurrentView(), VIEW_OTHER);
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_STATISTICS);
    auto* pane = dynamic_cast<CGBReportPane*>(window->Frame().View(VIEW_OTHER));
    ASSERT_NE(pane, nullptr);
    const QStringList body = Texts(pane->Layout().body) + Texts(pane->Layout().header);
    EXPECT_TRUE(body.contains(QStringLiteral("Category 2"))) << body.join('|').toStdString();
    window->Main().resize(1000, 700);
    window->Main().grab().save(QDir(qEnvironmentVariable("MARKLOW_SCREENSHOT_DIR", QDir::tempPath()))
                                   .filePath(QStringLiteral("class-statistics.png")));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("statistics.pdf"));
    ScriptedDialogs dialogs;
    PrintTo(dialogs, pdf);
    window->Command(ID_FILE_PRINT);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("Category 2")));
}

TEST(ReportCommands, TheSubjectReportCommandsAreEnabledWithAClassOpen)
{
    auto window = SampleClass();
    for (int id : {ID_SUBJECT_REPORT, ID_PROFICIENCY_REPORT, ID_DEFICIENCY_REPORT})
        EXPECT_TRUE(window->Main().Actions().Action(id)->isEnabled()) << id;
}

TEST(ReportCommands, PrintStudentInformationPrintsTheChosenStudents)
{
    auto window = SampleClass();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("info.pdf"));
    {
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* dialog) {
            dialog->findChild<QRadioButton*>(QStringLiteral("1030"))->setChecked(true);
            dialog->accept();
        });
        PrintTo(dialogs, pdf);
        window->Command(ID_PRINT_STUDENT_INFORMATION);
    }
    const QString all = PdfPageText(pdf, 1);
    EXPECT_TRUE(all.contains(QStringLiteral("Student001, Pupil")));
    EXPECT_TRUE(all.contains(QStringLiteral("Student006, Pupil")));
    EXPECT_TRUE(all.contains(Today(*window)));

    window->Doc().m_currentStudent = 2;
    {
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
        PrintTo(dialogs, pdf);
        window->Command(ID_PRINT_STUDENT_INFORMATION);
    }
    const QString one = PdfPageText(pdf, 1);
    EXPECT_TRUE(one.contains(QStringLiteral("Student003, Pupil")));
    EXPECT_FALSE(one.contains(QStringLiteral("Student001, Pupil")));

    window->Doc().m_currentStudent = -1;
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    window->Command(ID_PRINT_STUDENT_INFORMATION);
    ASSERT_EQ(window->Messages(), 1);
    EXPECT_EQ(window->Env().prompt().Messages()[0].text, QStringLiteral("Please select a student."));
}

TEST(ReportCommands, EveryStudentsInformationPrintsUnderAProgressWindowThatCancels)
{
    auto window = SampleClass();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("info.pdf"));
    const auto allStudents = [](ScriptedDialogs& dialogs) {
        dialogs.Answer([](QDialog* dialog) {
            dialog->findChild<QRadioButton*>(QStringLiteral("1030"))->setChecked(true);
            dialog->accept();
        });
    };
    // Stopped while the sheet is laid out: no print dialog, nothing printed.
    QString shown;
    {
        ScriptedDialogs dialogs;
        allStudents(dialogs);
        CancelTheProgressWindow(shown);
        window->Command(ID_PRINT_STUDENT_INFORMATION);
    }
    EXPECT_EQ(shown, QStringLiteral("Printing Student Information"));
    EXPECT_FALSE(QFile::exists(pdf));

    // Stopped at the first printed page: the job is abandoned. The window is away while
    // the print dialog is up.
    shown.clear();
    bool windowUnderDialog = true;
    {
        ScriptedDialogs dialogs;
        allStudents(dialogs);
        PrintTo(dialogs, pdf, [&] {
            windowUnderDialog = ProgressWindowShown() != nullptr;
            CancelTheProgressWindow(shown);
        });
        window->Command(ID_PRINT_STUDENT_INFORMATION);
    }
    EXPECT_FALSE(windowUnderDialog);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(ProgressWindowShown(), nullptr);
}

TEST(ReportCommands, EachGridPrintCommandPrints)
{
    struct Case {
        int command;
        std::function<void(ScriptedDialogs&, const QString&)> answers;
        QString expected; // a text of the first page
        int pages;
    };
    const auto namesOrNumbers = [](ScriptedDialogs& dialogs) { dialogs.Answer([](QDialog* d) { d->accept(); }); };
    const std::vector<Case> cases = {
        {ID_PRINT_GRADE_SUMMARY,
            [&](ScriptedDialogs& dialogs, const QString& pdf) {
                namesOrNumbers(dialogs);
                PrintTo(dialogs, pdf);
            },
            QStringLiteral("Student006, Pupil"), 1},
        {ID_PRINT_ASSIGNMENT_CATEGORIES,
            [](ScriptedDialogs& dialogs, const QString& pdf) {
                dialogs.Answer([](QDialog* d) {
                    d->findChild<QCheckBox*>(QStringLiteral("5002"))->setChecked(true);
                    d->accept();
                });
                PrintTo(dialogs, pdf);
            },
            QStringLiteral("A3"), 1},
        {ID_PRINT_GRID, [](ScriptedDialogs& dialogs, const QString& pdf) { PrintTo(dialogs, pdf); },
            QStringLiteral("Student004, Pupil"), 1},
        {ID_PRINT_GRADEBOOK,
            [&](ScriptedDialogs& dialogs, const QString& pdf) {
                namesOrNumbers(dialogs);
                PrintTo(dialogs, pdf);
            },
            QStringLiteral("Student002, Pupil"), 3}, // the summary and each category, one document
    };
    for (const Case& c : cases) {
        auto window = SampleClass();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("grid.pdf"));
        const int categories = window->Doc().SubjectInFront()->m_categoryCount;
        {
            ScriptedDialogs dialogs;
            c.answers(dialogs, pdf);
            window->Command(c.command);
        }
        EXPECT_EQ(PdfPageCount(pdf), c.pages) << c.command;
        EXPECT_TRUE(PdfPageText(pdf, 1).contains(c.expected)) << c.command;
        EXPECT_EQ(window->Doc().SubjectInFront()->m_categoryCount, categories) << c.command;
        EXPECT_FALSE(window->Frame().PrintOptions().emptyGrid);
        EXPECT_FALSE(window->Frame().PrintOptions().idNumbers);
    }
}

// The gradebook prints under a progress window, a step a grid, that comes up once the
// print dialog is answered: stopped there, the job is abandoned and nothing is printed.
TEST(ReportCommands, CancelStopsTheGradebookPrint)
{
    auto window = SampleClass();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("gradebook.pdf"));
    QString shown;
    bool windowUnderDialog = true;
    {
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* d) { d->accept(); }); // names or numbers
        PrintTo(dialogs, pdf, [&] {
            windowUnderDialog = ProgressWindowShown() != nullptr;
            CancelTheProgressWindow(shown);
        });
        window->Command(ID_PRINT_GRADEBOOK);
    }
    EXPECT_FALSE(windowUnderDialog);
    EXPECT_EQ(shown, QStringLiteral("Printing Gradebook"));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(ProgressWindowShown(), nullptr);
}

TEST(ReportCommands, FontLaysTheReportOutInTheChosenFontAndKeepsIt)
{
    auto window = SampleClass();
    CGBReportKindPane* pane = OpenAssignmentReport(*window);
    ASSERT_NE(pane, nullptr);
    const int lineHeight = pane->Layout().lineHeight;
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* fonts) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(12);
        static_cast<QFontDialog*>(fonts)->setCurrentFont(font);
        fonts->accept();
    });
    dialogs.Answer([](QDialog* colours) { colours->accept(); });
    window->Command(IDC_REPORT_FONT);
    EXPECT_EQ(pane->Font().font.pixelSize(), 16);
    EXPECT_GT(pane->Layout().lineHeight, lineHeight);
    EXPECT_EQ(window->Env().profile().GetInt(QStringLiteral("ReportFont"), QStringLiteral("height"), 0), -16);
}
