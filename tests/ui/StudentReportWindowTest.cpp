/*
 * Checks the Student Report tab from the screen to its outputs. A generated class is opened in a
 * window, the tab is found by its title, and commands then print the report, save it as a web
 * page, change its subjects or print the whole class. The tests compare the pane's layout, the PDF
 * text, the HTML bytes and the document's flags. Dialog answers and file names are queued before
 * the command that asks for them.
 */
#include "GridWindow.h"
#include "PrintAnswers.h"
#include "Screenshot.h"
#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBSubject.h"
#include "reports/ui/CGBReportKindPane.h"
#include "resources/CommandIds.h"
#include "studentreports/StudentReportCard.h"
#include "support/PdfText.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// Index 1 selects the second student, Pat Student0002. The modified flag is cleared before the
// window opens, so a later IsModified can be put down to the command under test.
std::unique_ptr<GridWindow> StudentReportClass()
{
    auto doc = ClassGenerator::Generate({.students = 4, .subjects = 3, .categories = 2, .assignments = 3});
    doc->m_currentStudent = 1;
    doc->SetModified(false, false);
    auto window = std::make_unique<GridWindow>(std::move(doc));
    window->Main().resize(1100, 800);
    return window;
}

// Searching by title keeps the tests free of the tab's position. If no tab has the title nothing
// is switched, and the cast gives null unless a report pane is already in the slot.
CGBReportKindPane* ShowStudentReport(GridWindow& window)
{
    const QTabBar& tabs = *window.Frame().CategoryTabs();
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == QStringLiteral("Student Report"))
            window.ShowTab(i);
    }
    return dynamic_cast<CGBReportKindPane*>(window.Frame().View(VIEW_OTHER));
}

// Looks for a body cell whose whole text matches; the header is not searched, and part of a cell
// does not count.
bool Shows(const CGBReportKindPane& pane, const QString& text)
{
    const ReportLayout& layout = pane.Layout();
    return std::any_of(layout.body.begin(), layout.body.end(), [&](const CGBTextCell& c) { return c.text == text; });
}

} // namespace

TEST(StudentReportWindow, TheTabShowsTheStudentsReportAndPrintsIt)
{
    auto window = StudentReportClass();
    CGBReportKindPane* pane = ShowStudentReport(*window);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(&pane->Kind(), &StudentReportCard::Kind());
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_STUDENT_CARD);
    EXPECT_TRUE(Shows(*pane, QStringLiteral("Subject 3")));
    Screenshot(window->Main(), QStringLiteral("student-report.png"));

    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("student.pdf"));
    ScriptedDialogs dialogs;
    PrintTo(dialogs, pdf);
    window->Command(ID_FILE_PRINT);
    const QString text = PdfPageText(pdf, 1);
    // The printed text has one space after the colon, the web page below has two.
    EXPECT_TRUE(text.contains(QStringLiteral("Student Report: Pat Student0002"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Subject 2")));

    const QString page = QDir(window->Env().dir()).filePath(QStringLiteral("page.html"));
    window->Env().prompt().QueueFileName(page);
    window->Command(IDC_WEB_PAGE);
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    EXPECT_TRUE(html.contains("Student Report:  Pat Student0002"));
    // The file is opened without text mode, so the line ends are seen as they were written.
    EXPECT_TRUE(html.contains("\r\n"));
    // Neither printing nor saving the page brought up a message.
    EXPECT_EQ(window->Messages(), 0);
}

// The choice is the class's: saved with it and marked as a change.
TEST(StudentReportWindow, SelectSubjectsChangesTheListedSubjectsAndMarksTheClass)
{
    auto window = StudentReportClass();
    CGBReportKindPane* pane = ShowStudentReport(*window);
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(window->Main().Router().State(IDC_SELECT_SUBJECTS).enabled);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        // Check box 5001 stands for the subject at index 1, which the report lists as Subject 2.
        dialog->findChild<QCheckBox*>(QStringLiteral("5001"))->setChecked(false);
        dialog->accept();
    });
    window->Command(IDC_SELECT_SUBJECTS);
    EXPECT_EQ(window->Doc().m_subjects[1]->m_selectedForReports, 0);
    EXPECT_TRUE(window->Doc().IsModified());
    // The pane fetched before the command is asked again, so the tab in front must have been laid
    // out anew.
    EXPECT_FALSE(Shows(*pane, QStringLiteral("Subject 2")));
    EXPECT_TRUE(Shows(*pane, QStringLiteral("Subject 3")));

    // Leaving for the first tab must turn the command off again.
    window->ShowTab(0);
    EXPECT_FALSE(window->Main().Router().State(IDC_SELECT_SUBJECTS).enabled);
}

TEST(StudentReportWindow, PrintClassPrintsEveryStudentInOneJob)
{
    auto window = StudentReportClass();
    ASSERT_NE(ShowStudentReport(*window), nullptr);
    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("class.pdf"));
    ScriptedDialogs dialogs;
    // Accepting the student list untouched keeps all four students, hence four pages.
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
    PrintTo(dialogs, pdf);
    window->Command(IDC_PRINT_CLASS);
    ASSERT_EQ(PdfPageCount(pdf), 4);
    for (int page = 1; page <= 4; ++page) {
        const QString text = PdfPageText(pdf, page);
        // Page and student numbers run together: page 3 must name Pat Student0003.
        EXPECT_TRUE(text.contains(QStringLiteral("Pat Student000%1").arg(page))) << page << text.toStdString();
    }
}
