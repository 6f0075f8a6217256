#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "bench/ClassGenerator.h"
#include "classwindow/ClassFeatures.h"
#include "document/CGDoc.h"
#include "grading/GradingOptions.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "resources/CommandIds.h"
#include "resources/CommandTable.h"
#include "shell/CommandActions.h"
#include "support/ClassBuilder.h"
#include "support/ClassBytes.h"

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// Where the class window stands when a command runs.
enum class Front {
    Scores,           // the first category of the first subject, a score current
    Header,           // the same category, an assignment's heading current
    ExcludedCategory, // the first subject's second category, left out of the grades
    WeightedSubject,  // the second subject, weighted, a score of its first category current
    Seats,            // the seating chart
    Attendance,       // the first attendance month, a day current
};

struct CommandCase {
    int id;
    Front front = Front::Scores;
    // Why OK in the command's dialog changes the class though nothing was typed: only
    // Cancel is checked.
    const char* okChanges = nullptr;
};

const char* const kAdds = "adds what the dialog counts";
const char* const kDeletes = "deletes what the dialog chose";
const char* const kBecomesNew = "the window's class becomes the new one";

// Every command of the table that a class window runs. Each runs once with every dialog
// cancelled and every question declined, and, when it showed a dialog, once more with its
// first dialog closed by OK as it opened (the later ones cancelled).
const CommandCase kCases[] = {
    {ID_FILE_SAVE_AS},
    {ID_FILE_NEW_GRADING_PERIOD, Front::Scores, kBecomesNew},
    {ID_FILE_CLONE, Front::Scores, kBecomesNew},
    {ID_IMPORT_STUDENT_NAMES},
    {ID_IMPORT_STUDENT_INFORMATION},
    {ID_IMPORT_OXLANE},
    {ID_IMPORT_TVUSD_STUDENTS},
    {ID_IMPORT_LESSON},
    {ID_IMPORT_VOTTARO},
    {ID_IMPORT_SCORES_ADD},
    {ID_IMPORT_SCORES_OVERWRITE},
    {ID_EXPORT_SUMMARY},
    {ID_EXPORT_ASSIGNMENT_CATEGORY},
    {ID_EXPORT_STUDENT_DATA},
    {ID_EXPORT_DAILY_ATTENDANCE},
    {ID_EXPORT_HANDHELD_STUDENT_LIST},
    {ID_EXPORT_HANDHELD_ASSIGNMENTS},
    {ID_EXPORT_MAILING_LABELS},
    {ID_EXPORT_OXLANE_SUMMARY},
    {ID_EXPORT_OXLANE_STUDENT_SUMMARY},
    {ID_FILE_SAVE_SUMMARY_AS_WEB_PAGE},
    {ID_FILE_EMAIL_CLASS_FILE},
    {ID_FILE_AUTO_BACKUP},
    {ID_FILE_SHORTCUT_ICON},
    {ID_FILE_PRINT},
    {ID_VIEW_TOOLBAR},
    {ID_VIEW_STATUS_BAR},
    {ID_EDIT_COPY},
    {ID_EDIT_SELECT_ALL_CELLS},
    {ID_EDIT_CELL},
    {ID_TRANSFER_STUDENT_OUT},
    {ID_TRANSFER_ASSIGNMENT_OUT, Front::Header},
    {ID_CLASS_ADD_STUDENTS},
    {ID_CLASS_DELETE_STUDENT, Front::Scores, kDeletes},
    {ID_CLASS_RESTORE_ARCHIVE},
    {ID_CLASS_ADD_ASSIGNMENTS, Front::Scores, kAdds},
    {ID_CLASS_DELETE_ASSIGNMENTS, Front::Scores, kDeletes},
    {ID_CLASS_ADD_CATEGORY, Front::Scores, kAdds},
    {ID_CLASS_DELETE_CATEGORY, Front::Scores, kDeletes},
    {ID_CLASS_ADD_SUBJECT},
    {ID_CLASS_CHANGE_SUBJECT_INFO},
    {ID_CLASS_DELETE_SUBJECT, Front::Scores, kDeletes},
    {ID_CLASS_CHANGE_CLASS_INFO},
    {ID_CLASS_CHANGE_CATEGORY_INFO},
    {ID_CLASS_CHANGE_STUDENT_COLUMN},
    {ID_STUDENT_INFO},
    {ID_ASSIGNMENT_INFO},
    {ID_CLASS_SELECT_COLORS},
    {ID_CLASS_SEATING_CHART},
    {ID_CLASS_RESET_SEATS, Front::Scores, "puts every student back in the first seats"},
    {ID_CONFIGURE_EMAIL},
    {ID_GRADING_SCALE},
    {ID_GRADING_WEIGHTED_CATEGORIES, Front::WeightedSubject},
    {ID_GRADING_UNWEIGHTED_POINTS},
    {ID_GRADING_CATEGORY_WEIGHTS, Front::WeightedSubject},
    {ID_GRADING_PERIOD_WEIGHTS},
    {ID_GRADING_DROP_LOW_SCORE},
    {ID_GRADING_EXCUSE_CATEGORIES},
    {ID_GRADING_SHOW_DECIMAL_PLACES},
    {ID_GRADING_COLOR_CODE_GRADES},
    {ID_GRADING_CURVE_ASSIGNMENT},
    {ID_GRADING_REPORT_COMMENTS},
    {ID_PRINT_GRADE_SUMMARY},
    {ID_PRINT_CLASSROOM, Front::Seats},
    {ID_PRINT_ASSIGNMENT_CATEGORIES},
    {ID_PRINT_GRADEBOOK},
    {ID_PRINT_GRID},
    {ID_PRINT_STUDENT_INFORMATION},
    {ID_PRINT_STUDENT_INFO},
    {ID_PRINT_ASSIGNMENT_INFORMATION},
    {ID_PRINT_COLLATED_REPORTS},
    {ID_PRINT_WEEKLY_ATTENDANCE},
    {ID_PRINT_ATTENDANCE_SUMMARY},
    {ID_PRINT_MONTHLY_ATTENDANCE},
    {ID_PRINT_DAILY_JOURNAL},
    {ID_PRINT_DISCIPLINE_REFERRAL},
    {ID_ATTENDANCE_SET_UP},
    {ID_ATTENDANCE_DELETE},
    {ID_ATTENDANCE_SET_DATE},
    {ID_ATTENDANCE_CHANGE_CODES},
    {ID_ATTENDANCE_DAILY_REPORT},
    {ID_ATTENDANCE_STUDENT_REPORT},
    {ID_ATTENDANCE_MONTH_FIRST},
    {ID_ATTENDANCE_MONTH_FIRST + 1},
    {ID_ATTENDANCE_MONTH_FIRST + 2},
    {ID_GRAPHS_CLASS_BAR_GRAPH},
    {ID_GRAPHS_CLASS_PIE_CHART},
    {ID_GRAPHS_ASSIGNMENT_PIE_CHART},
    {ID_GRAPHS_ASSIGNMENT_BAR_GRAPH},
    {ID_GRAPHS_STUDENT_PROGRESS},
    {ID_DISPLAY_GRAPHS},
    {ID_EMAIL_STUDENT_REPORTS},
    {ID_EMAIL_MESSAGE},
    {ID_WEB_UPLOAD},
    {ID_WEB_UPLOAD_STUDENT_REPORTS},
    {ID_WEB_UPLOAD_REPORT_CARDS},
    {ID_WEB_UPLOAD_ATTENDANCE_REPORTS},
    {ID_WEB_UPLOAD_SUBJECT_REPORTS},
    {ID_WEB_UPLOAD_ASSIGNMENT_INFO},
    {ID_WEB_UPLOAD_MESSAGE},
    {ID_WEB_DELETE_REPORT_CARDS},
    {ID_WEB_DELETE_STUDENT_REPORTS},
    {ID_WEB_DELETE_ATTENDANCE_REPORTS},
    {ID_WEB_DELETE_SUBJECT_REPORTS},
    {ID_WEB_DELETE_ASSIGNMENT_INFO},
    {ID_WEB_DELETE_MESSAGE},
    {ID_WEB_DELETE_STUDENT},
    {ID_WEB_DELETE_CLASS},
    {ID_WEB_DELETE_TEACHER_ACCOUNT},
    {ID_WEB_UPDATE_TEACHER},
    {ID_WEB_REQUEST_STUDENT_PASSWORD},
    {ID_WEB_REQUEST_TEACHER_PASSWORD},
    {ID_WEB_OPEN_LOGIN_PAGE},
    {ID_WEB_CHANGE_DATA_ADDRESS},
    {ID_WEB_LOG_OFF},
    {ID_REMOVE_LATE_MARK},
    {ID_REMOVE_INCOMPLETE_MARK},
    {ID_REMOVE_CHECK_MARK, Front::ExcludedCategory},
    {ID_SORT_GRADEBOOK},
    {ID_SUBJECT_REPORT},
    {ID_PROFICIENCY_REPORT},
    {ID_DEFICIENCY_REPORT},
    {ID_ASSIGNMENT_REPORT},
    {ID_TOOLBAR_CUSTOMIZE},
    {ID_REBAR_LOCK},
    {ID_SEATS_ADD_ARRANGEMENT, Front::Seats, "keeps the arrangement under the name given"},
    {ID_SEATS_SHOW_HIDE_GRADES, Front::Seats},
    {ID_SEATS_ABILITY_GROUP, Front::Seats, "seats the students in groups"},
};

// The commands of the table that are left out, one or a range of them, each with why.
struct LeftOut {
    constexpr LeftOut(int id, const char* reason)
        : LeftOut(id, id, reason)
    {
    }
    constexpr LeftOut(int from, int to, const char* reason)
        : first(from)
        , last(to)
        , why(reason)
    {
    }
    int first;
    int last;
    const char* why;
};

const char* const kProgram = "the application's own command, which no class window runs: it opens classes or "
                             "changes the program's settings";
const char* const kWrites = "writes the cells in front";
const char* const kMarks = "puts on the marks of the cells in front";
const char* const kOrders = "puts the students or their seats in a new order";
const char* const kSwitches = "switches a setting that the class file stores";

const LeftOut kLeftOut[] = {
    {ID_FILE_NEW, kProgram},
    {ID_FILE_OPEN, kProgram},
    {ID_FILE_PASSWORD, kProgram},
    {ID_FILE_TEACHER_NAMES, kProgram},
    {ID_FILE_OPEN_BACKUP_FOLDER, kProgram},
    {ID_FILE_CHANGE_BACKUP_LOCATION, kProgram},
    {ID_FILE_PRINT_SETUP, kProgram},
    {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, kProgram},
    {ID_APP_ABOUT, kProgram},
    {ID_APP_EXIT, kProgram},
    {ID_HELP_TOPICS, kProgram},
    {ID_GRADING_AUTO_CALCULATE, kProgram},
    {ID_CLASS_GRADEBOOK_COLOR, kProgram},
    {ID_GRADING_SET_GPA_SCALE, kProgram},
    {ID_VIEW_GRADEBOOK_TOOLBAR, kProgram},
    {ID_GRID_FONT, kProgram},
    {ID_WINDOW_LIST, kProgram},
    {ID_FILE_AUTO_SAVE, kSwitches},
    {ID_GRADING_EXCUSE_EMPTY_CATEGORIES, kSwitches},
    {ID_GRADING_DONT_EXCUSE_MISSING, kSwitches},
    {ID_GRADING_DISPLAY_SUBJECT_AVERAGES, kSwitches},
    {ID_SEATS_GRID_ON, kSwitches},
    {ID_SEATS_SMALL_LARGE, kSwitches},
    {ID_FILE_SAVE, "writes the class file, which moves its backup slot on"},
    {ID_FILE_PRINT_PREVIEW, "no window answers it"},
    {ID_SEATS_TODAYS_ATTENDANCE, "an entry of the seating bar without an action"},
    {ID_EDIT_UNDO, "takes back the grid's last change, and a class just saved has none"},
    {ID_EDIT_CUT, kWrites},
    {ID_EDIT_PASTE, kWrites},
    {ID_EDIT_CLEAR_SELECTION, kWrites},
    {ID_EDIT_FILL_SELECTION, kWrites},
    {ID_EDIT_FILL_RIGHT, kWrites},
    {ID_EDIT_FILL_DOWN, kWrites},
    {ID_EDIT_FILL_THIS_DAY, kWrites},
    {ID_TRANSFER_STUDENT_IN, "writes the students on the clipboard into the class"},
    {ID_TRANSFER_ASSIGNMENT_IN, "writes the assignments on the clipboard into the class"},
    {ID_MARK_LATE, kMarks},
    {ID_MARK_INCOMPLETE, kMarks},
    {ID_CHECK_MARK, kMarks},
    {ID_ATTENDANCE_MARK_HOLIDAY, kMarks},
    {ID_ATTENDANCE_MARK_EMPTY_PRESENT, kMarks},
    {ID_ATTENDANCE_DELETE_CODE, "takes the mark off the day in front"},
    {ID_CLASS_ARCHIVE_STUDENT, "archives the student in front"},
    {ID_CLASS_SORT_BY_NAME_ALL, kOrders},
    {ID_CLASS_SORT_BY_NAME_SELECTION, kOrders},
    {ID_CLASS_SORT_BY_ID_ALL, kOrders},
    {ID_CLASS_SORT_BY_ID_SELECTION, kOrders},
    {ID_CLASS_SORT_BY_RANK_ALL, kOrders},
    {ID_CLASS_SORT_BY_RANK_SELECTION, kOrders},
    {ID_SEATS_RANDOMIZE, kOrders},
    {ID_SEATS_ALPHABETIZE, kOrders},
    {ID_CALCULATE_GRADES,
        "calculates the grades afresh, which marks the class modified as every grade calculation does"},
    {ID_SEATS_DELETE_ARRANGEMENT,
        "deletes the arrangement recalled last, and a class just opened has recalled none"},
    {ID_ATTENDANCE_MONTH_FIRST + 3, ID_ATTENDANCE_MONTH_LAST, "the class has two months"},
};

// The seating bar's arrangements and categories, each one command of the table.
bool IsSeatingChoice(int id)
{
    return (id >= ID_SEATS_CATEGORY_FIRST && id <= ID_SEATS_CATEGORY_LAST)
        || (id >= ID_SEATS_ARRANGEMENT_FIRST && id <= ID_SEATS_ARRANGEMENT_LAST);
}

QString NameOf(int id)
{
    const CommandInfo* info = CommandTable::Find(id);
    return info ? info->name : QString::number(id);
}

// Two subjects of two categories of three assignments and four students with two months of
// attendance, the last row left empty (Add Students offers it). The first subject counts
// points and leaves its second category out of the grades, where check marks go; the second
// is weighted; both weigh this grading period and an earlier one.
QString WriteClass(const QString& folder)
{
    auto doc = ClassGenerator::Generate(
        {.students = 4, .subjects = 2, .categories = 2, .assignments = 3, .attendanceMarks = 3, .attendanceMonths = 2});
    doc->m_file.offerShortcut = 0;
    doc->m_students.back()->SetName(QString());
    doc->m_students.back()->SetIdNumber(QString());
    CGBSubject& first = *doc->m_subjects[0];
    CGBSubject& second = *doc->m_subjects[1];
    first.Category(2)->m_excluded = 1;
    EXPECT_TRUE(GradingOptions::ApplyCategoryWeights(second, {60, 40}, nullptr));
    GradingOptions::SwitchToWeighted(*doc, second);
    doc->m_previousTermCount = 1;
    for (CGBSubject* subject : {&first, &second})
        subject->m_termWeights = {50, 50};
    doc->ShowSubject(first);
    const QString path = folder + QStringLiteral("/saved.mkb");
    EXPECT_TRUE(doc->DoSave(path));
    return path;
}

void Prepare(GridWindow& window, Front front)
{
    switch (front) {
    case Front::Scores:
    case Front::Header:
    case Front::ExcludedCategory:
        window.ShowTab(front == Front::ExcludedCategory ? 2 : 1);
        window.Click(front == Front::Header ? window.Header() : window.Body(), 2);
        return;
    case Front::WeightedSubject:
        window.Frame().SubjectTabs()->setCurrentIndex(1);
        window.ShowTab(1);
        window.Click(window.Body(), 2);
        return;
    case Front::Seats:
        window.Command(ID_CLASS_SEATING_CHART);
        return;
    case Front::Attendance:
        window.Command(ID_ATTENDANCE_MONTH_FIRST + 1);
        window.Click(window.Body(), 2);
        return;
    }
}

enum class Pass { Cancel, Ok };

// Opens the saved class as the teacher finds it after showing the grades of the second
// subject, then of the first, and File > Save; runs the command at its front as the menus
// do, answering as the pass says, and checks that the class is as it was. True when the
// command showed a dialog.
bool RunUnchanged(const QString& path, const CommandCase& command, Pass pass)
{
    SCOPED_TRACE(NameOf(command.id).toStdString() + (pass == Pass::Cancel ? ", cancelled" : ", OK as it opened"));
    auto doc = std::make_unique<CGDoc>(AppState::Global());
    EXPECT_TRUE(doc->OnOpenDocument(path));
    GridWindow window(std::move(doc));
    CGDoc& opened = window.Doc();
    opened.CalculateGrades(opened.m_subjects[1].get(), true);
    opened.CalculateGrades(opened.m_subjects[0].get(), true);
    window.Command(ID_FILE_SAVE);
    Prepare(window, command.front);
    EXPECT_FALSE(opened.IsModified()) << "before the command";
    const QByteArray saved = ClassBytes(opened);
    const std::uint64_t edits = opened.Edits();

    ScriptedDialogs dialogs;
    if (pass == Pass::Cancel)
        window.Env().prompt().DeclineQuestions();
    const QString pdf = window.Env().dir() + QStringLiteral("/printed.pdf");
    bool first = pass == Pass::Ok;
    dialogs.AnswerEvery([&first, &pdf](QDialog* dialog) {
        if (!std::exchange(first, false))
            return dialog->reject();
        if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            return dialog->setResult(QDialog::Accepted);
        }
        dialog->accept();
    });
    EXPECT_TRUE(window.Main().Actions().Run(command.id)) << "not enabled where it runs";
    QApplication::processEvents();

    EXPECT_FALSE(opened.IsModified());
    EXPECT_EQ(opened.Edits(), edits) << "the grid's last change was ended";
    EXPECT_TRUE(ClassBytes(opened) == saved) << "the class file would change";
    return !dialogs.Shown().isEmpty();
}

// The class windows reach a web service of the test's own, which nothing answers.
class UnchangedClassTest : public ::testing::Test
{
protected:
    UnchangedClassTest() { m_features.Web().address = QStringLiteral("https://127.0.0.1:9/"); }

    TestEnvironment m_env;
    ClassFeatures m_features;
    QTemporaryDir m_folder;
};

} // namespace

// Every command of a class window run on a saved class and cancelled, or closed with OK
// without an edit, leaves the class as it was: unmodified, the class file's bytes the same
// and the grid's last change still the one Undo takes back.
TEST_F(UnchangedClassTest, ACommandCancelledOrClosedUnchangedChangesNothing)
{
    const QString path = WriteClass(m_folder.path());
    std::vector<CommandCase> cases(std::begin(kCases), std::end(kCases));
    for (int id = ID_SEATS_CATEGORY_FIRST; id <= ID_SEATS_CATEGORY_LAST; ++id)
        cases.push_back({id, Front::Seats});
    for (int id = ID_SEATS_ARRANGEMENT_FIRST; id <= ID_SEATS_ARRANGEMENT_LAST; ++id)
        cases.push_back({id, Front::Seats});
    for (const CommandCase& command : cases) {
        if (RunUnchanged(path, command, Pass::Cancel) && !command.okChanges)
            RunUnchanged(path, command, Pass::Ok);
    }
}

// Each command of the table is checked above or left out with its reason, never both.
TEST(UnchangedClassTable, HoldsEveryCommandOnce)
{
    for (const CommandInfo& command : CommandTable::Commands()) {
        const int id = command.id;
        const auto checked = int(std::count_if(std::begin(kCases), std::end(kCases),
                                 [id](const CommandCase& c) { return c.id == id; }))
            + (IsSeatingChoice(id) ? 1 : 0);
        const auto left = int(std::count_if(std::begin(kLeftOut), std::end(kLeftOut),
            [id](const LeftOut& l) { return id >= l.first && id <= l.last; }));
        EXPECT_EQ(checked + left, 1) << command.name.toStdString();
    }
}

// Type a score, look at the seating chart, come back to the tab: Undo still takes the score
// back, as laying out the seats to show them changes nothing of the class.
TEST(UnchangedClassSeats, LookingAtTheSeatingChartKeepsTheLastChangeToUndo)
{
    GridWindow window(ClassBuilder().Students(3).Categories(1).Assignments(2).Build());
    const QString before = window.Score(1, 0, 0)->m_text;
    window.TypeScore(1, 0, 0, QStringLiteral("5"));
    window.Doc().SetModified(false, false);
    window.Command(ID_CLASS_SEATING_CHART);
    EXPECT_FALSE(window.Doc().IsModified());
    window.ShowTab(1);
    QAction* undo = window.MenuItem({QStringLiteral("&Edit")}, ID_EDIT_UNDO);
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->isEnabled());
    window.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.Score(1, 0, 0)->m_text, before);
}
