#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/ClassAttendance.h"
#include "attendance/ui/CGBAttendanceGradePane.h"
#include "classwindow/ClassFeatures.h"
#include "document/CGDoc.h"
#include "document/StudentTransfer.h"
#include "grid/ui/CGBNamePane.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "net/web/BackgroundWebPost.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProfileKeys.h"
#include "resources/CommandIds.h"
#include "seating/ClassroomSeat.h"
#include "seating/SeatRandom.h"
#include "seating/ui/CGBClassroomPane.h"
#include "shell/CGApp.h"
#include "shell/CommandRouter.h"
#include "support/ClassBuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace {

template <typename Widget>
Widget* Control(QDialog* dialog, const char* id)
{
    auto* widget = dialog->findChild<Widget*>(QLatin1String(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
}

QStringList Names(CGDoc& doc)
{
    QStringList names;
    for (const auto& student : doc.m_students)
        names << student->GetName();
    return names;
}

// The texts of one score row of category k, columns in order.
QStringList Row(CGDoc& doc, int k, int row)
{
    QStringList texts;
    const CGBCategory& category = *doc.SubjectInFront()->Category(k);
    for (int c = 0; c < category.m_columnCount; ++c)
        texts << category.Cell(row, c)->m_text;
    return texts;
}

// The Student Information dialog of each added student in turn: each gets its name typed.
void AnswerStudentInfo(ScriptedDialogs& dialogs, const QStringList& names)
{
    for (const QString& name : names) {
        dialogs.Answer([name](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Student Information"));
            auto* edit = Control<QLineEdit>(d, "1007");
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->text().isEmpty());
            edit->setText(name);
            d->accept();
        });
    }
}

} // namespace

// Add Students above the selected name, Delete Selected Student with the web question, and
// Archive: each from the Class menu, the grid showing the list as it now is.
TEST(ClassEditCommands, AddDeleteAndArchiveStudentsFromTheClassMenu)
{
    GridWindow window(ClassBuilder().Students(4).Categories(1).Assignments(3).Build());
    ScriptedDialogs dialogs;
    const QStringList before = Names(window.Doc());
    const QStringList scores = Row(window.Doc(), 1, 2);

    window.Click(window.Names(), 3); // row 2
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Add Students"));
        Control<QSpinBox>(d, "1028")->setValue(2);
        Control<QRadioButton>(d, "1029")->setChecked(true);
        d->accept();
    });
    const QStringList added = {QStringLiteral("New, Ann"), QStringLiteral("New, Bo")};
    AnswerStudentInfo(dialogs, added);
    window.Command(ID_CLASS_ADD_STUDENTS);
    CGDoc& doc = window.Doc();
    ASSERT_EQ(doc.m_studentCount, 6);
    EXPECT_EQ(Names(doc), QStringList({before[0], before[1], added[0], added[1], before[2], before[3]}));
    EXPECT_EQ(Row(doc, 1, 4), scores);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(doc.m_students[std::size_t(row)]->m_seat, row + 1);
    EXPECT_EQ(window.Names().Rows(), 6);
    window.ShowTab(1);
    EXPECT_EQ(window.Body().Rows(), 6);

    // Delete the student of the current score: the web question, answered No, still deletes.
    window.Click(window.Body(), 4 * 3 + 1); // row 4, the former row 2
    dialogs.Answer([&](QDialog* d) {
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("6000"))->text(), before[2]);
        d->accept();
    });
    window.Env().prompt().QueueAnswer(Prompt::Answer::No);
    window.Command(ID_CLASS_DELETE_STUDENT);
    EXPECT_EQ(Names(doc), QStringList({before[0], before[1], added[0], added[1], before[3]}));
    EXPECT_EQ(window.Env().prompt().Messages().back().text,
        QStringLiteral("Do you wish to delete all web information uploaded for Pupil Student003?"));
    EXPECT_EQ(window.Body().Rows(), 5);

    // Archive marks the name and leaves the class unmodified; with the assignment header in
    // front there is no student row and nothing is archived.
    doc.SetModified(false, false);
    window.Click(window.Names(), 1);
    window.Command(ID_CLASS_ARCHIVE_STUDENT);
    EXPECT_TRUE(doc.m_students[0]->m_archived);
    EXPECT_FALSE(doc.IsModified());
    window.Click(window.Header(), 1);
    window.Command(ID_CLASS_RESTORE_ARCHIVE);
    EXPECT_TRUE(doc.m_students[0]->m_archived);
}

// The sorts from the Class menu: the whole list by name, and a selection of the name column
// by ID number; every score follows its student.
TEST(ClassEditCommands, SortTheWholeListOrASelection)
{
    GridWindow window(ClassBuilder().Students(5).Categories(1).Assignments(2).Build());
    CGDoc& doc = window.Doc();
    const QStringList names = {QStringLiteral("smith, Ann"), QStringLiteral("Adams, Bo"), QString(),
        QStringLiteral("SMITH, al"), QStringLiteral("Cole, Di")};
    std::vector<QStringList> scores;
    for (int row = 0; row < 5; ++row) {
        doc.m_students[std::size_t(row)]->SetName(names[row]);
        doc.m_students[std::size_t(row)]->SetIdNumber(QString::number(40 + row));
        scores.push_back(Row(doc, 1, row));
    }
    window.Command(ID_CLASS_SORT_BY_NAME_ALL);
    EXPECT_EQ(Names(doc), QStringList({names[1], names[4], names[3], names[0], QString()}));
    EXPECT_EQ(Row(doc, 1, 0), scores[1]);
    EXPECT_EQ(Row(doc, 1, 4), scores[2]);
    EXPECT_EQ(qobject_cast<CGBNamePane*>(&window.Names())->Student(1)->GetName(), names[1]);

    // Rows 1 .. 3 selected (IDs 44, 43, 40) sort by ID; rows 0 and 4 stay.
    window.Click(window.Names(), 2);
    window.Click(window.Names(), 4, Qt::ShiftModifier);
    window.Command(ID_CLASS_SORT_BY_ID_SELECTION);
    EXPECT_EQ(Names(doc), QStringList({names[1], names[0], names[3], names[4], QString()}));
    EXPECT_EQ(Row(doc, 1, 1), scores[0]);
    EXPECT_EQ(Row(doc, 1, 4), scores[2]);
}

// Add and delete assignment columns and categories, and the information dialogs of
// categories, subjects and the student column: the tabs and panes follow.
TEST(ClassEditCommands, StructureEditsFromTheClassMenu)
{
    GridWindow window(ClassBuilder().Students(3).Categories(2).Assignments(4).Build());
    ScriptedDialogs dialogs;
    CGDoc& doc = window.Doc();
    window.ShowTab(1);
    window.Click(window.Body(), 2); // column 1
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Add Assignments"));
        Control<QSpinBox>(d, "1045")->setValue(2);
        Control<QRadioButton>(d, "1046")->setChecked(true); // "Add before selection."
        d->accept();
    });
    const QString movedId = window.Category(1).HeaderCell(0, 1)->m_text;
    window.Command(ID_CLASS_ADD_ASSIGNMENTS);
    EXPECT_EQ(window.Category(1).m_columnCount, 6);
    EXPECT_EQ(window.Category(1).HeaderCell(0, 3)->m_text, movedId);
    EXPECT_EQ(window.Body().Columns(), 6);

    dialogs.Answer([](QDialog* d) {
        Control<QListWidget>(d, "6000")->setCurrentRow(1);
        Control<QSpinBox>(d, "1045")->setValue(3);
        d->accept();
    });
    window.Command(ID_CLASS_DELETE_ASSIGNMENTS); // three from the end of the second category
    EXPECT_EQ(window.Category(2).m_columnCount, 1);

    dialogs.Answer([](QDialog* d) {
        Control<QLineEdit>(d, "1049")->setText(QStringLiteral("Labs"));
        Control<QSpinBox>(d, "1047")->setValue(3);
        d->accept();
    });
    window.Command(ID_CLASS_ADD_CATEGORY);
    EXPECT_EQ(window.Frame().CategoryTabs()->tabText(3), QStringLiteral("Labs"));
    EXPECT_EQ(window.Frame().CategoryTabs()->currentIndex(), 3);
    EXPECT_EQ(window.Body().Columns(), 3);
    EXPECT_EQ(doc.SubjectInFront()->Category(0)->m_columnCount, CGBSubject::SummaryColumns(3, false, false));

    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Change Categroy Information"));
        Control<QLineEdit>(d, "5000")->setText(QStringLiteral("Quizzes"));
        Control<QLineEdit>(d, "5001")->setText(QStringLiteral("0"));
        Control<QCheckBox>(d, "5008")->setChecked(true); // Labs left out of the averages
        d->accept();
    });
    window.Command(ID_CLASS_CHANGE_CATEGORY_INFO);
    EXPECT_EQ(window.Frame().CategoryTabs()->tabText(1), QStringLiteral("Quizzes"));
    EXPECT_EQ(window.Category(3).m_excluded, 1);

    dialogs.Answer([](QDialog* d) {
        Control<QListWidget>(d, "6000")->setCurrentRow(2);
        d->accept();
    });
    window.Command(ID_CLASS_DELETE_CATEGORY);
    EXPECT_EQ(doc.SubjectInFront()->m_categoryCount, 2);
    EXPECT_EQ(window.Frame().CategoryTabs()->currentIndex(), 0);
    EXPECT_EQ(window.Body().Columns(), CGBSubject::SummaryColumns(2, false, false));

    dialogs.Answer([](QDialog* d) {
        Control<QLineEdit>(d, "5000")->setText(QStringLiteral("Biology"));
        d->accept();
    });
    window.Command(ID_CLASS_CHANGE_SUBJECT_INFO);
    EXPECT_EQ(window.Frame().SubjectTabs()->tabText(0), QStringLiteral("Biology"));

    dialogs.Answer([](QDialog* d) {
        Control<QSpinBox>(d, "1051")->setValue(200);
        d->accept();
    });
    window.Command(ID_CLASS_CHANGE_STUDENT_COLUMN);
    EXPECT_EQ(doc.m_view.nameColumnWidth, 200);
    EXPECT_EQ(window.Names().width(), 200);

    // The only subject is kept, with the reason.
    dialogs.Answer([](QDialog* d) { d->accept(); });
    const int messages = window.Messages();
    window.Command(ID_CLASS_DELETE_SUBJECT);
    EXPECT_EQ(doc.m_subjects.size(), 1u);
    EXPECT_EQ(window.Messages(), messages + 1);
}

// Select Colors: a chosen stripe colour shows at once and is stored on OK; Cancel gives a
// colour whose button was used its colour back.
TEST(ClassEditCommands, SelectColorsShowsTheColoursAndStoresThemOnOk)
{
    GridWindow window(ClassBuilder().Students(2).Categories(1).Build());
    CGApp app(CGApp::Services{&window.Env().profile(), &window.Env().prompt(), &window.Env().clock()});
    const GridWindow::ProgramInUse running(window, app);
    AppState::Global().gradebookColors = true;
    app.SetBrushes(CGApp::MakeBrushes(window.Env().profile(), true));
    ScriptedDialogs dialogs;
    const auto pick = [&dialogs](const char* button, QColor colour, bool ok) {
        dialogs.Answer([&dialogs, button, colour, ok](QDialog* d) {
            dialogs.Answer([colour](QDialog* chooser) {
                static_cast<QColorDialog*>(chooser)->setCurrentColor(colour);
                chooser->accept();
            });
            Control<QPushButton>(d, button)->click();
            ok ? d->accept() : d->reject();
        });
    };
    pick("1184", QColor(200, 10, 20), true);
    window.Command(ID_CLASS_SELECT_COLORS);
    EXPECT_EQ(app.Brushes().darkStripe, QColor(200, 10, 20));
    EXPECT_EQ(window.Env().profile().Int(ProfileKey::Colour, QStringLiteral("Dark Stripe")), 200 | (10 << 8) | (20 << 16));

    pick("1185", QColor(0, 0, 255), false);
    window.Command(ID_CLASS_SELECT_COLORS);
    EXPECT_EQ(app.Brushes().lightStripe, CGApp::kLightStripe);
    EXPECT_EQ(app.Brushes().darkStripe, QColor(200, 10, 20));

    // Restore Defaults, then Cancel: nothing was recorded, the defaults stay.
    dialogs.Answer([](QDialog* d) {
        Control<QPushButton>(d, "1188")->click();
        d->reject();
    });
    window.Command(ID_CLASS_SELECT_COLORS);
    EXPECT_EQ(app.Brushes().darkStripe, CGApp::kDarkStripe);
    EXPECT_EQ(app.Brushes().seat, CGApp::kSeat);
}

// A student with scores and an assignment column go from one class to another through the
// clipboard; the same student pasted into a class of another shape is refused and nothing
// changes.
TEST(ClassEditCommands, StudentsAndAssignmentsTravelBetweenClassesThroughTheClipboard)
{
    GridWindow window(ClassBuilder().Students(3).Categories(2).Assignments(3).Variant(3).Build());
    ScriptedDialogs dialogs;
    CGDoc& from = window.Doc();
    from.SubjectInFront()->Category(1)->AssignRecord(1)->SetDescription(QStringLiteral("Fractions quiz"));
    CChildFrame* second
        = CChildFrame::Open(window.Main(), ClassBuilder().Students(3).Categories(2).Assignments(3).Variant(8).Build());
    CChildFrame* other
        = CChildFrame::Open(window.Main(), ClassBuilder().Students(3).Categories(2).Assignments(5).Build());
    QMdiArea& area = *window.Main().MdiArea();
    const auto activate = [&area](QWidget* frame) {
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(frame->parentWidget()));
        QApplication::processEvents();
    };

    activate(&window.Frame());
    window.Click(window.Names(), 2);
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Transfer Student Out"));
        Control<QRadioButton>(d, "1030")->setChecked(true); // with the grades
        d->accept();
    });
    window.Command(ID_TRANSFER_STUDENT_OUT);
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("1\t1\t1\t3\t")));
    EXPECT_EQ(text.count(QChar(11)), 3); // the student and his two category rows

    activate(second);
    CGBCellPane& names = *second->Split()->NamePane();
    QTest::mouseClick(names.viewport(), Qt::LeftButton, {}, names.GetCellRect(3).center());
    window.Command(ID_TRANSFER_STUDENT_IN);
    CGDoc& to = *second->Document();
    EXPECT_EQ(to.m_students[2]->GetName(), from.m_students[1]->GetName());
    EXPECT_EQ(Row(to, 1, 2), Row(from, 1, 1));
    EXPECT_EQ(Row(to, 2, 2), Row(from, 2, 1));
    EXPECT_EQ(to.m_students[2]->m_seat, 3);

    activate(other);
    const QStringList otherNames = Names(*other->Document());
    CGBCellPane& otherNamePane = *other->Split()->NamePane();
    QTest::mouseClick(otherNamePane.viewport(), Qt::LeftButton, {}, otherNamePane.GetCellRect(1).center());
    window.Command(ID_TRANSFER_STUDENT_IN);
    EXPECT_EQ(window.Env().prompt().Messages().back().text,
        QStringLiteral("Unable to transfer scores.\rThe structures of the two classes differ."));
    EXPECT_EQ(Names(*other->Document()), otherNames);

    // The second column's description goes to the third column of the other class.
    activate(&window.Frame());
    window.ShowTab(1);
    window.Click(window.Header(), 2);
    window.Command(ID_TRANSFER_ASSIGNMENT_OUT);
    activate(second);
    second->CategoryTabs()->setCurrentIndex(1);
    QApplication::processEvents();
    CGBCellPane& header = *second->Split()->HeaderPane();
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, header.GetCellRect(3).center() - header.ContentOffset());
    window.Command(ID_TRANSFER_ASSIGNMENT_IN);
    const CGBCategory& target = *to.SubjectInFront()->Category(1);
    EXPECT_EQ(target.AssignRecord(2)->m_description, QStringLiteral("Fractions quiz"));
    EXPECT_EQ(target.HeaderCell(0, 2)->m_text, from.SubjectInFront()->Category(1)->HeaderCell(0, 1)->m_text);
    EXPECT_EQ(target.HeaderCell(1, 2)->m_text, from.SubjectInFront()->Category(1)->HeaderCell(1, 1)->m_text);

    for (CChildFrame* frame : {second, other})
        frame->SetModified(false, false);
}

// The name column's Copy asks what to copy: whole students are pasted once as whole
// students, after which Paste takes names again.
TEST(ClassEditCommands, NameColumnCopiesWholeStudentsForOnePaste)
{
    GridWindow window(ClassBuilder().Students(4).Categories(1).Build());
    ScriptedDialogs dialogs;
    CGDoc& doc = window.Doc();
    doc.m_students[0]->SetIdNumber(QStringLiteral("4411"));
    window.Click(window.Names(), 1);
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("328"));
        d->accept(); // "Copy all Information in Student Info Window."
    });
    window.Command(ID_EDIT_COPY);
    EXPECT_EQ(window.Env().profile().Int(ProfileKey::CopyAllStudentInfo), 1);

    window.Click(window.Names(), 3);
    window.Command(ID_EDIT_PASTE);
    EXPECT_EQ(doc.m_students[2]->GetName(), doc.m_students[0]->GetName());
    EXPECT_EQ(doc.m_students[2]->GetIdNumber(), QStringLiteral("4411"));
    EXPECT_EQ(doc.m_students[2]->m_seat, 3);
    EXPECT_EQ(window.Env().profile().Int(ProfileKey::CopyAllStudentInfo), 0);

    // Cut with the dialog cancelled clears nothing.
    const QString name = doc.m_students[3]->GetName();
    window.Click(window.Names(), 4);
    dialogs.Answer([](QDialog* d) { d->reject(); });
    window.Command(ID_EDIT_CUT);
    EXPECT_EQ(doc.m_students[3]->GetName(), name);
}

// An archived student's name goes to other students, and to the clipboard, without its archive
// mark: by Fill Selection from its row, by Copy (names only) and Paste, and by Cut, which leaves
// the archived name as it is.
TEST(ClassEditCommands, AnArchivedNameIsCopiedAndFilledWithoutItsMark)
{
    GridWindow window(ClassBuilder().Students(4).Categories(1).Build());
    ScriptedDialogs dialogs;
    CGDoc& doc = window.Doc();
    const QString name = doc.m_students[0]->GetName();
    window.Click(window.Names(), 1);
    window.Command(ID_CLASS_ARCHIVE_STUDENT);
    ASSERT_EQ(doc.m_students[0]->GetName(), QLatin1Char('@') + name);

    window.Click(window.Names(), 2, Qt::ShiftModifier);
    window.Command(ID_EDIT_FILL_SELECTION);
    EXPECT_EQ(doc.m_students[1]->GetName(), name);
    EXPECT_FALSE(doc.m_students[1]->m_archived);

    const auto namesOnly = [](QDialog* d) {
        Control<QRadioButton>(d, "1030")->setChecked(true); // "Copy only Student Name."
        d->accept();
    };
    for (const int command : {ID_EDIT_COPY, ID_EDIT_CUT}) {
        QApplication::clipboard()->clear();
        window.Click(window.Names(), 1);
        dialogs.Answer(namesOnly);
        window.Command(command);
        EXPECT_EQ(QApplication::clipboard()->text(), name + QStringLiteral("\t\r")) << command;
        EXPECT_EQ(doc.m_students[0]->GetName(), QLatin1Char('@') + name) << command;
    }
    window.Click(window.Names(), 4);
    window.Command(ID_EDIT_PASTE);
    EXPECT_EQ(doc.m_students[3]->GetName(), name);
}

// A row or column is taken only from a pane that shows one: a class without students gives
// none, and while an attendance month is in front the class-editing commands wait.
TEST(ClassEditCommands, NothingIsTakenFromAPaneThatShowsNoStudentOrColumn)
{
    {
        GridWindow empty(ClassBuilder().Students(0).Categories(1).Build());
        ScriptedDialogs none;
        for (int id : {ID_CLASS_DELETE_STUDENT, ID_CLASS_ARCHIVE_STUDENT, ID_CLASS_SORT_BY_NAME_ALL,
                 ID_CLASS_SORT_BY_RANK_SELECTION, ID_TRANSFER_STUDENT_OUT, ID_TRANSFER_STUDENT_IN})
            empty.Command(id);
        EXPECT_EQ(empty.Doc().m_studentCount, 0);
        EXPECT_FALSE(empty.Doc().IsModified());
    }

    GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
    ClassAttendance attendance(window.Doc());
    AttendanceSetUpOperation::Apply(attendance, {QDate(2024, 9, 2), QDate(2024, 9, 30), std::nullopt, std::nullopt},
        window.Env().prompt(), &window.Env().profile());
    window.ShowTab(1);
    window.Click(window.Header(), 1);
    EXPECT_TRUE(window.Frame().CanRoute(ID_TRANSFER_ASSIGNMENT_OUT));
    window.Split().ReplaceView(CGBSplit::BodySlot, new CGBAttendanceGradePane(&window.Doc(), &window.Split(), 0));
    for (int id : {ID_CLASS_ADD_STUDENTS, ID_CLASS_DELETE_STUDENT, ID_CLASS_SORT_BY_NAME_ALL, ID_CLASS_ADD_ASSIGNMENTS,
             ID_TRANSFER_STUDENT_IN, ID_TRANSFER_ASSIGNMENT_OUT}) {
        EXPECT_FALSE(window.Frame().CanRoute(id)) << id;
    }
}

// Delete Selected Student answered Yes hands the student to the web client the program wires
// in where it is put together, which takes the enrolment off the service in the background.
TEST(ClassEditCommands, DeletingAStudentWithYesTakesItsEnrolmentOffTheWeb)
{
    struct Deleted {
        std::mutex lock;
        QStringList students;
    };
    auto deleted = std::make_shared<Deleted>();
    struct RecordingPost : CWebPost {
        explicit RecordingPost(std::shared_ptr<Deleted> into) : m_into(std::move(into)) { }
        STATUS_TYPE DeleteStudentClass(const STUDENT_CLASS_TYPE& enrolment) override
        {
            const std::lock_guard<std::mutex> hold(m_into->lock);
            m_into->students << enrolment.m_studentWebId + QLatin1Char('/') + enrolment.m_studentName;
            return {};
        }
        std::shared_ptr<Deleted> m_into;
    };
    // The program's features, their web session's background posts recorded.
    ClassFeatures features;
    features.Web().backgroundPosts = [deleted] { return std::make_unique<RecordingPost>(deleted); };

    GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
    ScriptedDialogs dialogs;
    window.Doc().m_students[1]->m_idNumber = QStringLiteral("40177");
    window.Click(window.Names(), 2); // row 1
    dialogs.Answer([](QDialog* d) { d->accept(); });
    window.Env().prompt().QueueAnswer(Prompt::Answer::Yes);
    window.Command(ID_CLASS_DELETE_STUDENT);
    BackgroundWebPost::WaitForDone();

    EXPECT_EQ(window.Doc().m_studentCount, 2);
    EXPECT_EQ(deleted->students, QStringList({QStringLiteral("40177/Pupil Student002")}));
}

// Students that come in while the seating chart is in front show on their seats at once.
TEST(ClassEditCommands, TransferredStudentsTakeTheirSeatsNames)
{
    SeatRandom random(7);
    const ClassFeatures features(random);
    {
        GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
        auto other = ClassBuilder().Students(1).Categories(1).Build();
        other->m_students[0]->SetName(QStringLiteral("Nakamura, Emi"));
        QApplication::clipboard()->setText(StudentTransfer(*other).StudentsOut(0, 1, StudentTransfer::InformationOnly));
        window.Command(ID_CLASS_SEATING_CHART);
        auto* classroom = qobject_cast<CGBClassroomPane*>(window.Frame().View(VIEW_OTHER));
        ASSERT_NE(classroom, nullptr);
        window.Command(ID_TRANSFER_STUDENT_IN); // no grid pane in front: from the first row
        const auto& seats = classroom->Model().Seats();
        const auto seat = std::find_if(seats.begin(), seats.end(),
            [&](const auto& s) { return s->student == window.Doc().m_students[0].get(); });
        ASSERT_NE(seat, seats.end());
        EXPECT_EQ((*seat)->lastName, QStringLiteral("Nakamura"));
    }
}
