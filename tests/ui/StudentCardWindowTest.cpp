/*
 * Drives the report card, missing assignments and student attendance tabs through a whole window,
 * the way menu commands reach them. Each test builds a small class, puts answers for the expected
 * dialogs and messages in line, and then sends a command id. The answers have to be in place
 * before the command that opens the dialogs. What the command did is read back from the pane in
 * the VIEW_OTHER slot, the context bar, the profile, the document or the printed PDF.
 */
#include "GridWindow.h"
#include "PrintAnswers.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/EnglishDate.h"
#include "platform/Profile.h"
#include "platform/ProfileScramble.h"
#include "reports/ui/CGBReportKindPane.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "studentreports/MissingAssignmentReport.h"
#include "studentreports/ReportCard1.h"
#include "studentreports/ReportCard2.h"
#include "studentreports/StudentAttendanceReport.h"
#include "support/ClassBuilder.h"
#include "support/PdfText.h"
#include "support/ScriptedPrompt.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Selects the first student, because report card #1 answers with a message instead of a card when
// none is selected. Art is added behind the subjects the builder made, with a letter scale of its
// own.
std::unique_ptr<GridWindow> CardWindow(int students = 3)
{
    auto doc = ClassBuilder().Students(students).Categories(2).Assignments(3).Build();
    doc->m_currentStudent = 0;
    auto art = std::make_unique<CGBSubject>();
    art->m_name = QStringLiteral("Art");
    art->m_gradeScale = DefaultLetterScale();
    doc->m_subjects.push_back(std::move(art));
    return std::make_unique<GridWindow>(std::move(doc));
}

// Gives null when the slot is empty or holds another sort of view, so the tests assert on it
// before they use the pane.
const CGBReportKindPane* Shown(GridWindow& window)
{
    return dynamic_cast<const CGBReportKindPane*>(window.Frame().View(VIEW_OTHER));
}

// A missing button gives an empty string, so the comparison in the test fails instead of a null
// pointer being followed.
QString ButtonText(GridWindow& window, int bar, int id)
{
    const QPushButton* button = window.Frame().BarButton(bar, id);
    return button ? button->text() : QString();
}

TEST(StudentCardWindow, ReportCard1ShowsTheStudentAndDisplayTermsFlips)
{
    auto window = CardWindow();
    window->Command(ID_REPORT_CARD1);
    ASSERT_NE(Shown(*window), nullptr);
    // Kind() returns a reference to a shared object, so comparing addresses tells which report the
    // pane shows.
    EXPECT_EQ(&Shown(*window)->Kind(), &ReportCard1::Kind());
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_REPORT_CARD1);
    window->Main().resize(1000, 700);
    // The picture is for looking at only: the result of save is not checked, and without the
    // environment variable it goes to the temporary directory.
    window->Main().grab().save(QDir(qEnvironmentVariable("MARKLOW_SCREENSHOT_DIR", QDir::tempPath()))
                                   .filePath(QStringLiteral("report-card-1-tab.png")));
    // The caption names what the next click does: Display Terms while the setting is off, Hide
    // Terms once the profile holds 1.
    EXPECT_EQ(ButtonText(*window, CONTEXT_BAR_REPORT_CARD1, IDC_DISPLAY_TERMS), QStringLiteral("Display Terms"));
    window->Command(IDC_DISPLAY_TERMS);
    EXPECT_EQ(window->Env().profile().Int(ProfileKey::ReportCardPreviousTerms), 1);
    EXPECT_EQ(ButtonText(*window, CONTEXT_BAR_REPORT_CARD1, IDC_DISPLAY_TERMS), QStringLiteral("Hide Terms"));
    EXPECT_EQ(&Shown(*window)->Kind(), &ReportCard1::Kind());

    // An index of -1 means no student is selected, and the command then ends in a message.
    window->Doc().m_currentStudent = -1;
    window->Command(ID_REPORT_CARD1);
    EXPECT_EQ(window->Env().prompt().Messages().back().text, QStringLiteral("Please select a student."));
}

// A trimester year asks its question when the card opens; Configure closed without OK
// asks nothing more and changes nothing.
TEST(StudentCardWindow, ReportCard2AsksItsSettingsAndConfigureCancelStops)
{
    auto window = CardWindow();
    Profile& profile = window->Env().profile();
    // Both settings live under the one key and are told apart by name. The school comment starts
    // at 1 so that the 0 checked further down can only come from opening the card.
    profile.Set(ProfileKey::ReportCardSetting, 0, QStringLiteral("QuarterSystem"));
    profile.Set(ProfileKey::ReportCardSetting, 1, QStringLiteral("DisplaySchoolComment"));
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) { // the school message
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("School Message"));
        dialog->reject();
    });
    window->Env().prompt().QueueAnswer(Prompt::Answer::No);
    // Counted before the command, so that exactly one message can be put down to opening the card.
    const std::size_t before = window->Env().prompt().Messages().size();
    window->Command(ID_REPORT_CARD2);
    ASSERT_NE(Shown(*window), nullptr);
    EXPECT_EQ(&Shown(*window)->Kind(), &ReportCard2::Kind());
    EXPECT_EQ(window->Env().prompt().Messages().size(), before + 1);
    EXPECT_EQ(profile.Int(ProfileKey::ReportCardSetting, QStringLiteral("DisplaySchoolComment")), 0);

    dialogs.Answer([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Configue Report Card #2"));
        dialog->reject();
    });
    window->Command(IDC_CONFIGURE_REPORT_CARD2);
    // The script has now seen two dialogs, the school message and Configure, while the message
    // count stays where opening the card left it.
    EXPECT_EQ(dialogs.Shown().size(), 2);
    EXPECT_EQ(window->Env().prompt().Messages().size(), before + 1);
}

// Configure of report card #2 shows the school's name the profile holds as it opens, one
// another program (the tool) stored since the program read the profile among them, and OK
// keeps that name on the card.
TEST(StudentCardWindow, ReportCard2ConfigureShowsTheSchoolNameTheProfileHoldsNow)
{
    auto window = CardWindow();
    Profile& profile = window->Env().profile();
    window->Command(ID_REPORT_CARD2);
    ASSERT_NE(Shown(*window), nullptr);
    {
        // A second Profile on the same file plays the other program. Sync writes the name out
        // before Configure opens, after the window's own profile was already in use.
        Profile other(profile.FileName());
        other.Set(ProfileKey::SchoolName, ScrambleText(QStringLiteral("Elm School")));
        ASSERT_TRUE(other.Sync());
    }
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("1028"))->text(), QStringLiteral("Elm School"));
        dialog->accept();
    });
    window->Command(IDC_CONFIGURE_REPORT_CARD2);
    // Comparing the whole list also proves that no other dialog came up.
    ASSERT_EQ(dialogs.Shown(), QStringList{QStringLiteral("Configue Report Card #2")});
    // The card's own setting holds the name as plain text, whereas the SchoolName key above was
    // given it scrambled.
    EXPECT_EQ(profile.Text(ProfileKey::ReportCardSetting, QStringLiteral("SchoolName")), QStringLiteral("Elm School"));
}

TEST(StudentCardWindow, MissingAssignmentsTabStoresTheSubjectsChosen)
{
    auto window = CardWindow();
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Missing Assignment Report"));
        // Check box 5001 belongs to the subject at index 1, whose flag is checked below.
        dialog->findChild<QCheckBox*>(QStringLiteral("5001"))->setChecked(false);
        dialog->accept();
    });
    window->Command(ID_MISSING_ASSIGNMENTS_REPORT);
    ASSERT_NE(Shown(*window), nullptr);
    EXPECT_EQ(&Shown(*window)->Kind(), &MissingAssignmentReport::Kind());
    EXPECT_EQ(window->Doc().m_subjects[1]->m_selectedForReports, 0);
    EXPECT_EQ(window->Main().ContextBar(), CONTEXT_BAR_MISSING);
    window->Command(IDC_DISPLAY_LATE_INCOMPLETE);
    EXPECT_EQ(ButtonText(*window, CONTEXT_BAR_MISSING, IDC_DISPLAY_LATE_INCOMPLETE), QStringLiteral("Hide Late and Incomplete Assignments"));
}

TEST(StudentCardWindow, StudentAttendanceReportOverTheDaysPicked)
{
    auto window = CardWindow();
    ScriptedDialogs dialogs;
    // Dialogs take their answers in the order given: first the choice of radio button 1157, then
    // one calendar for the first day and one for the last.
    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QRadioButton*>(QStringLiteral("1157"))->setChecked(true);
        dialog->accept();
    });
    for (const QDate day : {QDate(2024, 9, 2), QDate(2024, 9, 13)}) {
        dialogs.Answer([day](QDialog* dialog) {
            dialog->findChild<QCalendarWidget*>()->setSelectedDate(day);
            dialog->accept();
        });
    }
    // Looked up by menu and id, so the test also fails if the item leaves the Attendance menu or
    // is disabled.
    QAction* item = window->MenuItem({QStringLiteral("&Attendance")}, ID_ATTENDANCE_STUDENT_REPORT);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    window->Command(ID_ATTENDANCE_STUDENT_REPORT);
    ASSERT_NE(Shown(*window), nullptr);
    EXPECT_EQ(&Shown(*window)->Kind(), &StudentAttendanceReport::Kind());
    EXPECT_EQ(Shown(*window)->Request().firstDay, QDate(2024, 9, 2));
    EXPECT_EQ(Shown(*window)->Request().lastDay, QDate(2024, 9, 13));
}

// Print Class prints every student's card as one job.
TEST(StudentCardWindow, PrintClassPrintsEveryCard)
{
    auto window = CardWindow(3);
    window->Command(ID_REPORT_CARD1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.pdf"));
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* dialog) { dialog->accept(); }); // every student
    // Comes after the answer for the student list, since that dialog opens before printing starts.
    PrintTo(dialogs, path);
    window->Command(IDC_PRINT_CLASS);
    ASSERT_EQ(PdfPageCount(path), 3);
    // The pages are joined before the search, so the test does not depend on the order of the
    // cards.
    QString text;
    for (int page = 1; page <= 3; ++page)
        text += PdfPageText(path, page);
    for (const char* name : {"Pupil Student001", "Pupil Student002", "Pupil Student003"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name;
}

} // namespace
