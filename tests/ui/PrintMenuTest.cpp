#include "GridWindow.h"
#include "PdfPageImage.h"
#include "PrintAnswers.h"
#include "ProgressWindows.h"
#include "Screenshot.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/Profile.h"
#include "platform/TextMeasurer.h"
#include "reports/ReportKind.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRequest.h"
#include "resources/CommandIds.h"
#include "shell/CGApp.h"
#include "shell/CommandRouter.h"
#include "support/ClassBuilder.h"
#include "support/PdfText.h"
#include "tools/StderrPrompt.h"
#include "tools/ToolRun.h"
#include "tools/ToolVerb.h"
#include "tools/ui/ReportPrint.h"

#include <algorithm>
#include <iterator>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The line a throwaway student report shows: its kind and its student.
ReportLayout CollatedLine(const char* kind, const ReportRequest& request, const TextMeasurer& font)
{
    // The student index is used unchecked here, so a request must name a real student. The text,
    // such as "Card of Student002, Pupil", is what the tests look for on the pages.
    ReportLayout layout = request.header.Start(font.Height());
    const QString name = request.doc->m_students[std::size_t(request.student)]->GetName();
    layout.body.push_back(CGBTextCell::Set(QString::fromLatin1(kind) + QStringLiteral(" of ") + name, 300, font.Height(), 41,
        layout.bodyTop, CellKind::Label));
    // Two line heights below the top of the body leave room for the single line: with a body top
    // of 60 and a height of 12 the content ends at 84.
    layout.contentHeight = layout.bodyTop + 2 * font.Height();
    return layout;
}

// Report cards and parent letters for this test alone, one page per student.
const ReportKind& ThrowawayCard()
{
    // Static, because the fixture's list keeps only a pointer to the kind and every call must give
    // the same object.
    static const ReportKind kind{
        .name = QStringLiteral("card1"),
        .view = false,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics&) {
            return CollatedLine("Card", request, font);
        },
        .collate = {.place = 1, .title = QStringLiteral("Report Card 1")},
    };
    return kind;
}

const ReportKind& ThrowawayLetter()
{
    static const ReportKind kind{
        .name = QStringLiteral("letter"),
        .view = false,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics&) {
            return CollatedLine("Letter", request, font);
        },
        // Refuses a student whose ID number says so, as a letter whose grades cannot be
        // calculated is refused.
        .refusal = [](const ReportRequest& request) {
            // An index outside the class gives no student, and then no refusal, instead of reading
            // past the list.
            const CGBStudentRecord* student = request.student >= 0 && request.student < int(request.doc->m_students.size())
                ? request.doc->m_students[std::size_t(request.student)]
                : nullptr;
            // An empty string means the letter may be printed; a text is the reason shown for the
            // student.
            return student && student->m_idNumber == QLatin1String("refused") ? QStringLiteral("No letter for this one.")
                                                                              : QString();
        },
        .collate = {.place = 4, .title = QStringLiteral("Parent Letter")},
    };
    return kind;
}

std::unique_ptr<GridWindow> PrintMenuClass()
{
    // Four students named Student001 to Student004, so the student at index n carries the number n
    // + 1. Expected page texts and counts below rest on these numbers.
    auto doc = ClassBuilder().Students(4).Categories(2).Assignments(3).Build();
    doc->CalculateGrades(false);
    return std::make_unique<GridWindow>(std::move(doc));
}

// The collated reports: card and letter chosen, the second student left out.
void AnswerCollatedDialogs(ScriptedDialogs& dialogs, bool& secondCardHidden)
{
    // The flag is written when the dialog is answered, not when the answer is queued, so the
    // caller's variable must still exist while the command runs.
    dialogs.Answer([&secondCardHidden](QDialog* dialog) {
        secondCardHidden = dialog->findChild<QCheckBox*>(QStringLiteral("card2")) == nullptr;
        dialog->findChild<QCheckBox*>(QStringLiteral("card1"))->setChecked(true);
        dialog->findChild<QCheckBox*>(QStringLiteral("letter"))->setChecked(true);
        dialog->accept();
    });
    dialogs.Answer([](QDialog* dialog) {
        // The student boxes are numbered from 5000 in class order, so 5001 is index 1, Student002.
        dialog->findChild<QCheckBox*>(QStringLiteral("5001"))->setChecked(false);
        dialog->accept();
    });
    // A third dialog comes before the print dialog and is accepted as it stands.
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); });
}

// Installs the replaced list of report kinds for the length of each test and restores the
// program's own list afterwards.
class CollatedReportsTest : public ::testing::Test
{
protected:
    CollatedReportsTest()
        : m_kinds([] {
            // The throwaway letter and card stand in for the program's collated reports.
            std::vector<const ReportKind*> kinds;
            const QStringList collated = {"student", "letter", "card1", "card2", "card", "missing"};
            std::copy_if(ReportKinds::All().begin(), ReportKinds::All().end(), std::back_inserter(kinds),
                [&collated](const ReportKind* kind) { return !collated.contains(kind->name); });
            kinds.push_back(&ThrowawayLetter());
            kinds.push_back(&ThrowawayCard());
            return kinds;
        }())
    {
        // The registry is given the address of the member, so the list has to be complete by now,
        // and the destructor has to withdraw it before the member goes away.
        ReportKinds::Install(&m_kinds);
    }
    ~CollatedReportsTest() override { ReportKinds::Install(nullptr); }

private:
    std::vector<const ReportKind*> m_kinds;
};

} // namespace

// The chosen reports of the chosen students come out student by student, in one job.
TEST_F(CollatedReportsTest, PrintsEachStudentsReportsTogetherInOneJob)
{
    auto window = PrintMenuClass();
    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("collated.pdf"));
    bool secondCardHidden = false;
    {
        // The script lives just for the command; the PDF is read after it is gone. The print
        // dialog's answer is queued last because that dialog follows the three choices.
        ScriptedDialogs dialogs;
        AnswerCollatedDialogs(dialogs, secondCardHidden);
        PrintTo(dialogs, pdf);
        window->Command(ID_PRINT_COLLATED_REPORTS);
    }
    EXPECT_TRUE(secondCardHidden); // no such report yet: not offered
    // Two reports for three students make six pages.
    ASSERT_EQ(PdfPageCount(pdf), 6);
    const CGDoc& doc = window->Doc();
    // Indexes 0, 2 and 3: Student002, at index 1, was unticked. Page 3 is thus the card of index
    // 2, Student003.
    const std::pair<const char*, int> pages[] = {{"Card", 0}, {"Letter", 0}, {"Card", 2}, {"Letter", 2}, {"Card", 3}, {"Letter", 3}};
    for (int page = 1; page <= 6; ++page) {
        const auto& [kind, student] = pages[page - 1];
        EXPECT_TRUE(PdfPageText(pdf, page).contains(
            QString::fromLatin1(kind) + QStringLiteral(" of ") + doc.m_students[std::size_t(student)]->GetName()))
            << page;
    }
}

// marklow-print collated: the same run from a class file, the reports of --reports for
// --student N or every student.
TEST_F(CollatedReportsTest, MarklowPrintCollatesTheChosenReports)
{
    auto window = PrintMenuClass();
    const QDir dir(window->Env().dir());
    const QString in = dir.filePath(QStringLiteral("class.mkb"));
    ASSERT_TRUE(window->Doc().DoSave(in));
    // Calls the printing verb in-process with a fresh prompt and run each time, and hands back its
    // exit code. The arguments are the report, the class file, the PDF and then the options.
    const auto print = [](const QStringList& arguments) {
        const ToolVerb verb{QStringLiteral("test"), QString(), QString(), &ReportPrint::Run};
        StderrPrompt prompt;
        ToolRun tool(verb, arguments, prompt);
        return ReportPrint::Run(tool);
    };
    const QString pdf = dir.filePath(QStringLiteral("collated.pdf"));
    ASSERT_EQ(print({QStringLiteral("collated"), in, pdf, QStringLiteral("--students"), QStringLiteral("all"),
                  QStringLiteral("--reports"), QStringLiteral("letter")}),
        ToolRun::Done);
    // One letter for each of four students, so page 4 belongs to Student004.
    ASSERT_EQ(PdfPageCount(pdf), 4);
    EXPECT_TRUE(PdfPageText(pdf, 4).contains(QStringLiteral("Letter of Student004, Pupil")));

    ASSERT_EQ(print({QStringLiteral("collated"), in, pdf, QStringLiteral("--student"), QStringLiteral("2")}), ToolRun::Done);
    ASSERT_EQ(PdfPageCount(pdf), 2);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("Card of Student002, Pupil")));
    EXPECT_TRUE(PdfPageText(pdf, 2).contains(QStringLiteral("Letter of Student002, Pupil")));

    // Three usage errors: a report that is not in the installed list, a word --students does not
    // know, and student 9 in a class of four.
    for (const QStringList& bad : {QStringList{QStringLiteral("--reports"), QStringLiteral("card2")},
             QStringList{QStringLiteral("--students"), QStringLiteral("some")},
             QStringList{QStringLiteral("--student"), QStringLiteral("9")}})
        EXPECT_EQ(print(QStringList{QStringLiteral("collated"), in, pdf} + bad), ToolRun::UsageError) << bad.join(' ').toStdString();
}

// A run over the students prints the others and then names each student whose letter was
// refused, with the reason, stopping at that message: Print Class and the collated reports.
TEST_F(CollatedReportsTest, MarklowPrintNamesTheStudentsRefusedAfterPrintingTheOthers)
{
    auto window = PrintMenuClass();
    // Set before the class is saved, since the tool reads the file and not the window's document.
    // Index 2 is Student003.
    window->Doc().m_students[2]->m_idNumber = QStringLiteral("refused");
    const QDir dir(window->Env().dir());
    const QString in = dir.filePath(QStringLiteral("class.mkb"));
    ASSERT_TRUE(window->Doc().DoSave(in));
    const QString pdf = dir.filePath(QStringLiteral("letters.pdf"));
    // Each entry starts with the report's name; the file names are put in after it, giving for
    // example "letter", class file, PDF, "--students", "all". The collated run names no students
    // and so takes the whole class.
    for (const QStringList& options : {QStringList{QStringLiteral("letter"), QStringLiteral("--students"), QStringLiteral("all")},
             QStringList{QStringLiteral("collated"), QStringLiteral("--reports"), QStringLiteral("letter")}}) {
        const ToolVerb verb{QStringLiteral("test"), QString(), QString(), &ReportPrint::Run};
        StderrPrompt prompt;
        ToolRun tool(verb, QStringList{options.front(), in, pdf} + options.mid(1), prompt);
        const std::string name = options.front().toStdString();
        ::testing::internal::CaptureStderr();
        // Standard error is captured only around the run, because the refusal reaches the user
        // there through the prompt.
        const int exitCode = ReportPrint::Run(tool);
        const std::string err = ::testing::internal::GetCapturedStderr();
        // The run ends as stopped, not done, although the other letters were printed.
        EXPECT_EQ(exitCode, ToolRun::Stopped) << name;
        EXPECT_EQ(prompt.Shown(), 1u) << name;
        EXPECT_NE(err.find("These reports were not printed: Student003, Pupil: No letter for this one."), std::string::npos)
            << name << err;
        // Four students less the refused one leave three pages, and the last is still Student004:
        // the refusal did not end the run early.
        ASSERT_EQ(PdfPageCount(pdf), 3) << name;
        EXPECT_TRUE(PdfPageText(pdf, 3).contains(QStringLiteral("Letter of Student004, Pupil"))) << name;
    }
}

// Cancel on the progress window stops the whole run: no print dialog, nothing printed.
TEST_F(CollatedReportsTest, CancelStopsTheWholeRun)
{
    auto window = PrintMenuClass();
    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("collated.pdf"));
    bool secondCardHidden = false;
    QString shown;
    // No answer for a print dialog is queued here, since the run is to be cancelled before it gets
    // that far.
    ScriptedDialogs dialogs;
    AnswerCollatedDialogs(dialogs, secondCardHidden);
    // Arranged before the command is sent, because the progress window appears while the command
    // is still running.
    CancelTheProgressWindow(shown);
    window->Command(ID_PRINT_COLLATED_REPORTS);
    // The title proves that the progress window did come up, so the absent PDF is due to the
    // cancel and not to a run that never started.
    EXPECT_EQ(shown, QStringLiteral("Printing Reports"));
    EXPECT_FALSE(QFile::exists(pdf));
}

// Without any report that can be collated the command is not offered.
TEST(PrintMenu, CollatedReportsWaitForTheirReports)
{
    const std::vector<const ReportKind*> none;
    ReportKinds::Install(&none);
    auto window = PrintMenuClass();
    EXPECT_FALSE(window->Main().Router().State(ID_PRINT_COLLATED_REPORTS).enabled);
    // The registry points at a local vector, so it is reset before the test returns. The check
    // above is an EXPECT, which carries on after a failure and so still reaches this line.
    ReportKinds::Install(nullptr);
}

// Print Assignment Information from the menu and from the Print button of the Assignment
// Information dialog: the chosen items of each chosen category, a category a page, one job.
TEST(PrintMenu, AssignmentInformationPrintsTheChosenCategories)
{
    auto window = PrintMenuClass();
    // The two texts sit in different categories, so each tells which category a page came from.
    window->Category(1).AssignRecord(0)->m_description = QStringLiteral("Fractions quiz");
    window->Category(2).AssignRecord(2)->m_description = QStringLiteral("Final project");
    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("info.pdf"));
    {
        ScriptedDialogs dialogs;
        dialogs.Answer([](QDialog* dialog) {
            dialog->findChild<QCheckBox*>(QStringLiteral("1209"))->setChecked(false); // no statistics
            dialog->accept();
        });
        // The second dialog picks the categories, with boxes numbered from 5000: 5000 and 5001 are
        // the first two.
        dialogs.Answer([](QDialog* dialog) {
            dialog->findChild<QCheckBox*>(QStringLiteral("5000"))->setChecked(true);
            dialog->findChild<QCheckBox*>(QStringLiteral("5001"))->setChecked(true);
            dialog->accept();
        });
        PrintTo(dialogs, pdf);
        window->Command(ID_PRINT_ASSIGNMENT_INFORMATION);
    }
    // Two chosen categories, a page each.
    ASSERT_EQ(PdfPageCount(pdf), 2);
    const QString first = PdfPageText(pdf, 1);
    EXPECT_TRUE(first.contains(window->Category(1).GetName()));
    EXPECT_TRUE(first.contains(QStringLiteral("Fractions quiz")));
    EXPECT_TRUE(first.contains(QStringLiteral("Point Value:")));
    EXPECT_FALSE(first.contains(QStringLiteral("Standard Deviation:")));
    EXPECT_TRUE(PdfPageText(pdf, 2).contains(QStringLiteral("Final project")));
    // The cleared statistics box is remembered as 0; the default of -1 tells a stored 0 from an
    // entry that was never written.
    EXPECT_EQ(window->Env().profile().GetInt(QStringLiteral("AssignReportInfo"), QStringLiteral("Stats"), -1), 0);

    // The Print button of the Assignment Information dialog runs the same command.
    QFile::remove(pdf);
    // An assignment has to be chosen in the grid first, as the dialog opened below is about a
    // single one.
    window->ShowTab(1);
    window->Click(window->Body(), 1);
    {
        ScriptedDialogs dialogs;
        // The first answer presses Print inside the information dialog; the answers queued after
        // it serve the dialogs that Print leads to.
        dialogs.Answer([](QDialog* dialog) {
            auto* print = dialog->findChild<QPushButton*>(QString::number(ID_PRINT_ASSIGNMENT_INFORMATION));
            ASSERT_TRUE(print->isEnabled());
            print->click();
            dialog->accept();
        });
        dialogs.Answer([](QDialog* dialog) {
            EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("1209"))->isChecked()); // as chosen last
            dialog->accept();
        });
        dialogs.Answer([](QDialog* dialog) {
            // Only the first category this time, hence the single page expected below.
            dialog->findChild<QCheckBox*>(QStringLiteral("5000"))->setChecked(true);
            dialog->accept();
        });
        PrintTo(dialogs, pdf);
        window->Command(ID_ASSIGNMENT_INFO);
    }
    ASSERT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("Fractions quiz")));
}

// The Print drop-down's Print Student Information runs the Print menu's command; its
// Print Student Roster, which did nothing, is gone.
TEST(PrintMenu, TheDropDownsStudentInformationPrints)
{
    auto window = PrintMenuClass();
    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("students.pdf"));
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QRadioButton*>(QStringLiteral("1030"))->setChecked(true);
        dialog->accept();
    });
    PrintTo(dialogs, pdf);
    window->Command(ID_PRINT_STUDENT_INFO);
    // Student004 is the last of the class, so finding that name on page 1 shows the printout
    // reaching the end of the class there.
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QStringLiteral("Student004, Pupil")));
}

// The referral of the current student: Print prints the form as it stands, without the
// fields left out; Save and Close stores the texts and the choices.
TEST(PrintMenu, DisciplineReferralPrintsAndSaves)
{
    auto window = PrintMenuClass();
    // The current student is an index from 0, so 1 is Student002, the name the form is expected to
    // show.
    window->Doc().m_currentStudent = 1;
    window->Doc().m_students[1]->m_address = QStringLiteral("12 Elm Street");
    window->Doc().m_students[1]->m_email = QStringLiteral("jonathan.parent@example.org");
    window->Doc().m_students[1]->m_email2 = QStringLiteral("second.parent@example.org");
    // Cleared after the setup changes, so that the modified flag checked later can come only from
    // the dialog.
    window->Doc().SetModified(false, false);
    const QString pdf = QDir(window->Env().dir()).filePath(QStringLiteral("referral.pdf"));
    {
        ScriptedDialogs dialogs;
        dialogs.Answer([&](QDialog* dialog) {
            EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1007"))->text(), QStringLiteral("Student002, Pupil"));
            Screenshot(*dialog, QStringLiteral("discipline-referral.png"));
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("1008"))->setPlainText(QStringLiteral("Threw chalk.\nTwice."));
            // Leaves the address out: the street must be missing from the page, and the choice is
            // stored as IncludeAddress 0.
            dialog->findChild<QCheckBox*>(QStringLiteral("1159"))->setChecked(false);
            // Prints while the form is still open, which uses the print answer queued below; the
            // next click then saves and closes.
            dialog->findChild<QPushButton*>(QStringLiteral("1232"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        PrintTo(dialogs, pdf);
        window->Command(ID_PRINT_DISCIPLINE_REFERRAL);
    }
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const QString page = PdfPageText(pdf, 1);
    for (const char* text : {"Discipline Referral", "Student Name (Last, First)", "Student002, Pupil", "Infractions",
             "Threw chalk.", "Twice."})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text;
    // Each address whole on its line, its label on a line of its own below it.
    const QStringList lines = page.split(QLatin1Char('\n'));
    // Gives the index of the first line holding the text, or -1 when there is none. The -1 is cast
    // because both returns of the lambda must have the same type.
    const auto lineOf = [&lines](const QString& text) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(text))
                return i;
        }
        return qsizetype(-1);
    };
    // Checked on its own, because a missing address would give -1 and pass the "less than" check
    // that follows.
    EXPECT_GE(lineOf(QStringLiteral("jonathan.parent@example.org")), 0) << page.toStdString();
    EXPECT_LT(lineOf(QStringLiteral("jonathan.parent@example.org")), lineOf(QStringLiteral("EMail Address #2")));
    // A missing label gives -1, which is raised to 0 to keep the index within the list; the check
    // before it has already reported that case.
    EXPECT_FALSE(lines[std::max<qsizetype>(0, lineOf(QStringLiteral("EMail Address #2")))].contains(QStringLiteral("example")));
    EXPECT_GE(lineOf(QStringLiteral("second.parent@example.org")), 0);
    EXPECT_FALSE(PdfPageImage(pdf, 1, 100, QStringLiteral("discipline-referral-printed.png")).isNull());
    EXPECT_FALSE(page.contains(QStringLiteral("12 Elm Street")));
    EXPECT_FALSE(page.contains(QStringLiteral("Include in printout")));
    const CGBStudentRecord& student = *window->Doc().m_students[1];
    // The edit holds plain line feeds, while the record stores each line break as carriage return
    // and line feed.
    EXPECT_EQ(student.m_infractions, QStringLiteral("Threw chalk.\r\nTwice."));
    EXPECT_TRUE(window->Doc().IsModified());
    EXPECT_EQ(window->Env().profile().GetInt(QStringLiteral("Discipline"), QStringLiteral("IncludeAddress"), -1), 0);

    // Closing without saving keeps the student as it was.
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("1008"))->setPlainText(QStringLiteral("Nothing"));
        // This button closes the form without saving, so the infractions read through the same
        // reference must be unchanged.
        dialog->findChild<QPushButton*>(QStringLiteral("2"))->click();
    });
    window->Command(ID_PRINT_DISCIPLINE_REFERRAL);
    EXPECT_EQ(student.m_infractions, QStringLiteral("Threw chalk.\r\nTwice."));
}

// Whatever a class window prints, its print dialog opens on the printer of the program
// running the window, so the teacher's choices in one job are where the next job starts.
TEST(PrintMenu, EveryPrintOfAWindowTheProgramRunsUsesTheProgramsPrinter)
{
    auto window = PrintMenuClass();
    // The program borrows the profile, prompt and clock of the window's environment, so the window
    // is made first and destroyed last.
    CGApp app(CGApp::Services{&window->Env().profile(), &window->Env().prompt(), &window->Env().clock()});
    // Ties the window to the program for the rest of the test. Declared after both, it is undone
    // before either is destroyed.
    const GridWindow::ProgramInUse running(*window, app);
    const auto accept = [](QDialog* dialog) { dialog->accept(); };
    struct Route {
        const char* name;
        int view; // the command that brings the printing view to the front; 0: the grid
        int print;
        std::function<void(QDialog*)> before; // the dialog that leads to the print dialog
    };
    const Route routes[] = {
        {"grid", 0, ID_FILE_PRINT, {}},
        {"grade summary", 0, ID_PRINT_GRADE_SUMMARY, accept},
        {"report", ID_ASSIGNMENT_REPORT, ID_FILE_PRINT, {}},
        {"graph", ID_GRAPHS_CLASS_BAR_GRAPH, ID_FILE_PRINT, {}},
        {"curve", ID_GRADING_CURVE_ASSIGNMENT, ID_FILE_PRINT, {}},
        {"student information", 0, ID_PRINT_STUDENT_INFO, accept},
        {"discipline referral", 0, ID_PRINT_DISCIPLINE_REFERRAL,
            [](QDialog* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("1232"))->click(); }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // The route before may have left a report or graph in front, so each one starts again from
        // the grid with an assignment chosen.
        window->ShowTab(1);
        window->Click(window->Body(), 1);
        if (route.view != 0)
            window->Command(route.view);
        // Stays null if no print dialog opens or if another dialog takes its answer, and the
        // comparison then fails.
        QPrinter* printer = nullptr;
        ScriptedDialogs dialogs;
        // Queued ahead of the print dialog's answer, since this dialog comes up first; routes
        // without one skip it.
        if (route.before)
            dialogs.Answer(route.before);
        dialogs.Answer([&printer](QDialog* dialog) {
            auto* print = qobject_cast<QPrintDialog*>(dialog);
            printer = print ? print->printer() : nullptr;
        });
        window->Command(route.print);
        // Compares addresses: a different printer with equal settings would not do, because
        // choices made on it would not carry over to the next job.
        EXPECT_EQ(printer, &app.Printer());
    }
}
