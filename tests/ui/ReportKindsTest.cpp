/*
 * Checks that a report kind needs no more than its descriptor to get a tab, a pane, a printout, an
 * HTML page and a place in the developer tools. Two descriptors made here join the program's own,
 * and the fixture installs that list before it builds the class views, since the views are made
 * from the installed kinds. Each test then opens a window on a small built class, picks a tab by
 * its caption and follows the report's text to the screen, a PDF or a file. The installed lists
 * are shared by the whole process, so a test that swaps them has to put them back.
 */
#include "classwindow/ClassFeatures.h"
#include "seating/SeatRandom.h"
#include "document/CGDoc.h"
#include "grid/ui/ClassViewRegistry.h"
#include "grid/ui/ContextBarButtons.h"
#include "GridWindow.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/TextMeasurer.h"
#include "PrintAnswers.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "reports/ui/CGBReportKindPane.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "ScriptedDialogs.h"
#include "shell/CommandRouter.h"
#include "support/ClassBuilder.h"
#include "support/PdfText.h"
#include "tools/ReportPage.h"
#include "tools/StderrPrompt.h"
#include "tools/ToolRun.h"
#include "tools/ui/ReportPrint.h"

#include <algorithm>
#include <iterator>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// A command id no feature owns.
constexpr int kUnownedKindCommand = 39990;

// The one line a throwaway report shows and writes: the subject it was asked for.
QString ThrowawayLine(const ReportRequest& request)
{
    // The subject's name is part of the line, so finding the text in an output shows that the
    // request reached the report with the right class, not just that some report ran.
    return QStringLiteral("Throwaway of ") + request.Subject()->m_name;
}

// A report kind that exists for this test alone: one descriptor.
const ReportKind& Throwaway()
{
    // The descriptor is static because the kinds are passed around as pointers and compared by
    // address. It must be one object that outlives each fixture and window using it.
    static const ReportKind kind{
        .name = QStringLiteral("throwaway"),
        .description = QStringLiteral("a report of the test"),
        .tab = QStringLiteral("Throwaway"),
        .command = kUnownedKindCommand,
        .contextBar = CONTEXT_BAR_PRINT,
        .options = ReportKind::kSubject,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics&) {
            // Start lays out the header and sets bodyTop, the first free line below it. The body
            // cell has to be placed from there or it would land on the header.
            ReportLayout layout = request.header.Start(font.Height());
            layout.body.push_back(CGBTextCell::Set(
                ThrowawayLine(request), 300, font.Height(), 41, layout.bodyTop, CellKind::Label));
            // The height leaves two lines from bodyTop: the one line of text and a blank one under
            // it.
            layout.contentHeight = layout.bodyTop + 2 * font.Height();
            return layout;
        },
        .writePage = [](CGBHTMLFile& html, const ReportRequest& request) { html.WriteLines(ThrowawayLine(request)); },
        .pageName = [](const ReportRequest&) { return QStringLiteral("Throwaway.html"); },
    };
    return kind;
}

// A per-student throwaway report: the line of the student it was asked for.
const ReportKind& ThrowawayOfAStudent()
{
    // This kind sets no command, writePage or pageName, so it can be shown and printed but has no
    // page to write. Its scope makes it a report of one student at a time.
    static const ReportKind kind{
        .name = QStringLiteral("throwaway-student"),
        .description = QStringLiteral("a report of one student of the test"),
        .tab = QStringLiteral("Throwaway Student"),
        .contextBar = CONTEXT_BAR_STUDENT_CARD,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics&) {
            ReportLayout layout = request.header.Start(font.Height());
            // A negative index stands for no student. It has to be caught before the cast to
            // size_t, which would turn -1 into a huge index; the report then shows an empty name.
            const QString name = request.student >= 0 ? request.doc->m_students[std::size_t(request.student)]->GetName() : QString();
            layout.body.push_back(CGBTextCell::Set(
                QStringLiteral("Report of ") + name, 300, font.Height(), 41, layout.bodyTop, CellKind::Label));
            layout.contentHeight = layout.bodyTop + 2 * font.Height();
            return layout;
        },
    };
    return kind;
}

// The program's report kinds and the throwaway ones, and the class views made from them,
// installed while the fixture lives.
class ReportKindsTest : public ::testing::Test
{
protected:
    // The list is complete before anything is installed, because Install gets a pointer to it. The
    // views come second, as they are built from whatever kinds are installed at that moment.
    ReportKindsTest()
        : m_kinds([] {
            std::vector<const ReportKind*> kinds = ReportKinds::All();
            kinds.push_back(&Throwaway());
            kinds.push_back(&ThrowawayOfAStudent());
            return kinds;
        }())
    {
        ReportKinds::Install(&m_kinds);
        m_views.emplace(ClassFeatures::Views(m_seats));
        ClassViewRegistry::Install(&*m_views);
    }
    // Both pointers are taken out before the members they point to are destroyed, the views first
    // because they were made from the kinds.
    ~ReportKindsTest() override
    {
        ClassViewRegistry::Install(nullptr);
        ReportKinds::Install(nullptr);
    }

    static std::unique_ptr<CGDoc> Class()
    {
        auto doc = ClassBuilder().Students(4).Categories(2).Assignments(2).Build();
        doc->SubjectInFront()->m_name = QStringLiteral("Algebra");
        doc->CalculateGrades(false);
        return doc;
    }

    // Runs a developer program's report run in this process.
    static int RunTool(int (*run)(ToolRun&), const QStringList& arguments)
    {
        // The verb's name and help texts don't matter here, since the run function is called
        // directly. Staying in this process is what lets the tool see the kinds the fixture
        // installed.
        const ToolVerb verb{QStringLiteral("test"), QString(), QString(), run};
        StderrPrompt prompt;
        ToolRun tool(verb, arguments, prompt);
        return run(tool);
    }

    std::vector<const ReportKind*> m_kinds;
    SeatRandom m_seats{1};
    // Optional because the registry can't be built in the initializer list: the kinds have to be
    // installed first, which happens in the constructor's body.
    std::optional<ClassViewRegistry> m_views;
};

// Gives the index of the first tab with exactly this caption, or -1 if there is none.
int TabOf(const QTabBar& tabs, const QString& text)
{
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == text)
            return i;
    }
    return -1;
}

} // namespace

TEST_F(ReportKindsTest, OneDescriptorMakesATabAPrintAPageAndAPrintKind)
{
    GridWindow window(Class());
    QTabBar& tabs = *window.Frame().CategoryTabs();
    const int tab = TabOf(tabs, QStringLiteral("Throwaway"));
    // The fixture adds Throwaway and then Throwaway Student after the program's kinds, so exactly
    // one tab is expected behind this one.
    ASSERT_EQ(tab, tabs.count() - 2);
    EXPECT_TRUE(tabs.isTabEnabled(tab));
    window.ShowTab(tab);
    const auto* pane = dynamic_cast<CGBReportKindPane*>(window.Frame().View(VIEW_OTHER));
    ASSERT_NE(pane, nullptr);
    // Compared by address: the pane must hold the installed descriptor itself, not a copy.
    EXPECT_EQ(&pane->Kind(), &Throwaway());
    EXPECT_EQ(window.Main().ContextBar(), CONTEXT_BAR_PRINT);
    ASSERT_FALSE(pane->Layout().body.empty());
    EXPECT_EQ(pane->Layout().body.front().text, QStringLiteral("Throwaway of Algebra"));

    const QDir dir(window.Env().dir());
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    ScriptedDialogs dialogs;
    // The answer to the print dialog is queued before the command, because the command doesn't
    // return until its dialog is closed.
    PrintTo(dialogs, printed);
    window.Command(ID_FILE_PRINT);
    EXPECT_TRUE(PdfPageText(printed, 1).contains(QStringLiteral("Throwaway of Algebra")));

    const QString in = dir.filePath(QStringLiteral("class.mkb"));
    // The tools read a class from a file, so the open document is saved first. Both runs below use
    // this same file.
    ASSERT_TRUE(window.Doc().DoSave(in));
    const QString page = dir.filePath(QStringLiteral("page.html"));
    ASSERT_EQ(RunTool(&ReportPage::Run, {QStringLiteral("throwaway"), in, page}), ToolRun::Done);
    QFile html(page);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // The line break comes from WriteLines, so this also shows that the page went through the
    // descriptor's writePage.
    EXPECT_TRUE(html.readAll().contains("Throwaway of Algebra<BR>"));
    EXPECT_TRUE(ReportPage::Help().contains(QStringLiteral("throwaway")));

    const QString pdf = dir.filePath(QStringLiteral("tool.pdf"));
    ASSERT_EQ(RunTool(&ReportPrint::Run, {QStringLiteral("throwaway"), in, pdf}), ToolRun::Done);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("Throwaway of Algebra")));
    EXPECT_TRUE(ReportPrint::Help().contains(QStringLiteral("a report of the test")));
}

// The report tabs come from the installed kinds alone, in the places their descriptors give
// them: a kind that is not installed has no tab, and the others keep their order.
TEST_F(ReportKindsTest, TheReportTabsAreTheInstalledKindsInTheirPlaces)
{
    std::vector<const ReportKind*> withoutCards;
    // Leaves out the kinds whose name starts with "card", the two report cards, and keeps the rest
    // in their order.
    std::copy_if(m_kinds.begin(), m_kinds.end(), std::back_inserter(withoutCards),
        [](const ReportKind* kind) { return !kind->name.startsWith(QLatin1String("card")); });
    // Same order as in the fixture: kinds first, then the views made from them. Views built
    // earlier would still have the report card tabs.
    ReportKinds::Install(&withoutCards);
    const ClassViewRegistry views(ClassFeatures::Views(m_seats));
    ClassViewRegistry::Install(&views);
    {
        // The inner block closes the window before the registry it was built on is replaced.
        GridWindow window(Class());
        const QTabBar& tabs = *window.Frame().CategoryTabs();
        for (const char* missing : {"Report Card #1", "Report Card #2"})
            EXPECT_EQ(TabOf(tabs, QString::fromLatin1(missing)), -1) << missing;
        int previous = -1;
        for (const char* built : {"Student Report", "Subject Report", "Proficiency", "Deficiency", "Assignment Report",
                 "Missing Assignments", "Throwaway"}) {
            // A missing tab gives -1, which is never greater than previous, so this one comparison
            // catches both a lost tab and a wrong order.
            const int tab = TabOf(tabs, QString::fromLatin1(built));
            EXPECT_GT(tab, previous) << built;
            EXPECT_TRUE(tabs.isTabEnabled(tab)) << built;
            previous = tab;
        }
    }
    // The list and the views of this test end with it, before the fixture's destructor runs, so
    // the fixture's own go back in here.
    ClassViewRegistry::Install(&*m_views);
    ReportKinds::Install(&m_kinds);
}

// Print Class prints the report in front for each chosen student, one job.
TEST_F(ReportKindsTest, PrintClassPrintsTheChosenStudentsAsOneJob)
{
    GridWindow window(Class());
    window.ShowTab(TabOf(*window.Frame().CategoryTabs(), QStringLiteral("Throwaway Student")));
    ASSERT_NE(dynamic_cast<CGBReportKindPane*>(window.Frame().View(VIEW_OTHER)), nullptr);
    const QString pdf = QDir(window.Env().dir()).filePath(QStringLiteral("class.pdf"));
    ScriptedDialogs dialogs;
    // The first dialog chooses the students. Clearing 5001 drops the second of the four, a gap in
    // the middle that a plain count of students would miss.
    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("5001"))->setChecked(false);
        dialog->accept();
    });
    PrintTo(dialogs, pdf);
    window.Command(IDC_PRINT_CLASS);
    ASSERT_EQ(PdfPageCount(pdf), 3);
    const CGDoc& doc = window.Doc();
    // Pairs of page and student index: with student 1 left out, pages 1, 2 and 3 belong to
    // students 0, 2 and 3.
    for (const auto& [page, student] : {std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 3}})
        EXPECT_TRUE(PdfPageText(pdf, page).contains(QStringLiteral("Report of ") + doc.m_students[std::size_t(student)]->GetName()))
            << page;

    // A report of the class has no Print Class.
    window.ShowTab(TabOf(*window.Frame().CategoryTabs(), QStringLiteral("Throwaway")));
    EXPECT_FALSE(window.Main().Router().State(IDC_PRINT_CLASS).enabled);
}
