/*
 * Drives a classroom view with mouse, keys, scripted dialogs and a printer, and checks seat
 * positions, stored scores, pixels and PDF text. The fixture builds a class, calculates its
 * grades, places the seats and then builds the pane on that document. Its helpers find seats and
 * send mouse events to them. Results are read from the pane's seat widgets, from its model and
 * from the document, while messages to the user are collected by the environment's prompt.
 */
#include "document/CGDoc.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "seating/SeatRandom.h"
#include "seating/SeatScore.h"
#include "seating/SeatingReset.h"
#include "seating/ui/CGBClassroomPane.h"
#include "seating/ui/CGBDialogGroupStudents.h"
#include "seating/ui/CGBDialogNewSeatArragement.h"
#include "seating/ui/CGBDialogSetupClassroom.h"
#include "seating/ui/CGBSeatEditPane.h"
#include "seating/ui/CGBSeatPane.h"
#include "support/ClassBuilder.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"
#include "ScriptedDialogs.h"
#include "SeatingTestFiles.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using SeatingTestFiles::PdfText;
using SeatingTestFiles::ShotPath;

// The printer prints a PDF file at `path`.
void PrintToPdf(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

// The room of the core tests: 580 x 325 pixels at (10, 10), 6 x 4 grid positions.
constexpr ClassroomScreen kSmallScreen{600, 345, -16, 16};

// Fixes the font and colours so that pictures can be compared: the screenshot test expects exactly
// 128, 255, 255 inside a seat. The font size is in pixels, so it does not vary with the screen's
// resolution setting.
ClassroomLook TestLook()
{
    ClassroomLook look;
    look.font = QFont(QStringLiteral("Liberation Sans"));
    look.font.setPixelSize(13);
    look.classroom = QColor(255, 255, 192);
    look.seat = QColor(128, 255, 255);
    return look;
}

// A reset class of students with a scored first category, shown in a classroom view.
class ClassroomPaneTest : public ::testing::Test
{
protected:
    // The order matters: the grades are calculated before the seats are placed, and the seats
    // before the pane is built on the document.
    void Open(int students, int rows, int columns, ClassroomScreen screen = kSmallScreen)
    {
        doc = ClassBuilder().Students(students).Categories(2).Assignments(3).Variant(4).Build();
        doc->CalculateGrades(false);
        SeatingReset::ResetSeats(*doc, rows, columns);
        pane = std::make_unique<CGBClassroomPane>(*doc, TestLook(), random, nullptr, screen);
        pane->resize(screen.width + 4, screen.height + 4);
        pane->show();
    }

    // A classroom of 12 students in 3 rows of 4 printed by the printer to a PDF of this
    // name; its path.
    QString PrintClassroom(QPrinter& printer, const QString& name)
    {
        Open(12, 3, 4);
        const QString path = ShotPath(name);
        PrintToPdf(printer, path);
        pane->Print(printer);
        return path;
    }

    // The index is a place in the model's seat list, counted from 0, and not a seat number. It is
    // not checked, so it must be below the number of seats.
    CGBSeatPane& SeatPane(std::size_t index) const
    {
        return *pane->PaneOf(pane->Model().Seats()[index].get());
    }

    // Searches the panes for the number stored in their seats. A number that no seat has gives
    // nullptr, which the caller must check.
    CGBSeatPane* SeatPaneNumbered(int number) const
    {
        for (CGBSeatPane* seat : pane->SeatPanes()) {
            if (seat->Seat().seatNumber == number)
                return seat;
        }
        return nullptr;
    }

    // The point is in the widget's own coordinates; the global one is worked out from where the
    // widget stands when the event is sent. The buttons are those still held after the event,
    // hence none for a release. sendEvent returns once the event is handled, so a test can check
    // the result right away.
    static void Mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }

    // Presses on the seat, moves the mouse by `by` in two steps and lets go.
    static void Drag(CGBSeatPane& seat, QPoint by)
    {
        // Later points are measured from this press point. With a distance of 0, 0 both moves stay
        // on it, and the drag becomes a plain click.
        const QPoint start(20, 20);
        Mouse(seat, QEvent::MouseButtonPress, start, Qt::LeftButton);
        Mouse(seat, QEvent::MouseMove, start + by / 2, Qt::LeftButton);
        Mouse(seat, QEvent::MouseMove, start + by, Qt::LeftButton);
        Mouse(seat, QEvent::MouseButtonRelease, start + by, Qt::NoButton);
    }

    TestEnvironment env;
    SeatRandom random{11};
    std::unique_ptr<CGDoc> doc;
    // Declared last and so destroyed first, while the document and the environment it was built
    // with still exist.
    std::unique_ptr<CGBClassroomPane> pane;
};

} // namespace

TEST_F(ClassroomPaneTest, DraggingASeatOntoAnotherSwapsThemAndOntoAFreeCellSnapsIt)
{
    Open(8, 4, 6);
    CGBSeatPane& first = SeatPane(0);
    CGBSeatPane& last = SeatPane(7);
    const QPoint from = first.pos();
    const QPoint to = last.pos();
    // The drop is 4 pixels off in both directions, so the exact positions below show that the seat
    // was put in the other's place and not left where the mouse let go.
    Drag(first, to - from + QPoint(4, 4));
    EXPECT_EQ(first.pos(), to);
    EXPECT_EQ(last.pos(), from);
    EXPECT_TRUE(first.Seat().highlighted);

    // Onto the empty front rows: the seat snaps to the corner of the cell under the mouse.
    const QPoint cell = pane->Model().Geometry().GridOrigin() + QPoint(88, 3 * 72);
    // The start is the seat's position plus the press point 20, 20; the target is 30, 30 inside
    // the cell one column (88) and three rows (72 each) from the grid's origin. Moving by the
    // difference alone would leave the seat 10, 10 past the corner, so standing on the corner
    // proves the snap.
    Drag(first, cell + QPoint(30, 30) - (first.pos() + QPoint(20, 20)));
    EXPECT_EQ(first.pos(), cell);

    // A click without a move leaves the seat where it is.
    Drag(first, QPoint(0, 0));
    EXPECT_EQ(first.pos(), cell);
}

TEST_F(ClassroomPaneTest, KeysMoveTheCurrentSeat)
{
    Open(24, 4, 6);
    ClassroomModel& model = pane->Model();
    CGBSeatPane* seat = SeatPaneNumbered(7);
    ASSERT_NE(seat, nullptr);
    Mouse(*seat, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    Mouse(*seat, QEvent::MouseButtonRelease, {5, 5}, Qt::NoButton);
    EXPECT_EQ(model.CurrentSeatNumber(), 7);
    // Each entry starts from the seat the one before it reached: 7, then 8, 9, 8, 14, 8 and 2.
    // Right and Tab add one, Left takes one away, and Up and Down change the number by 6, the
    // length of a row. Return also goes from 8 to 2.
    const struct {
        Qt::Key key;
        int to;
    } keys[] = {{Qt::Key_Right, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Left, 8}, {Qt::Key_Up, 14}, {Qt::Key_Down, 8},
        {Qt::Key_Return, 2}};
    for (const auto& k : keys) {
        // The pane is asked for again on each turn, because the key has to go to the seat that is
        // current now.
        QTest::keyClick(pane->CurrentSeatPane(), k.key);
        EXPECT_EQ(model.CurrentSeatNumber(), k.to) << k.key;
        EXPECT_TRUE(pane->CurrentSeatPane()->Seat().highlighted);
    }
}

TEST_F(ClassroomPaneTest, TheScoreEditorStoresTypedScoresAndLeavesUntouchedOnesAlone)
{
    Open(6, 1, 6);
    CGBCategory& category = *doc->SubjectInFront()->m_categories[1];
    // Without decimal places 12.75 is shown as 13, which lets the test tell the shown score from
    // the stored one.
    doc->m_decimalPlaces = 0;
    // Cell takes the student's row first and the assignment's column second, so this is the second
    // student's score in the first assignment.
    category.Cell(1, 0)->SetText(QStringLiteral("12.75"));
    pane->ShowAssignment(1, 0);
    CGBSeatPane& first = *pane->PaneOf(pane->Model().SeatOfStudent(doc->m_students[0].get()));
    QTest::mouseClick(&first, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(first.IsEditing());
    CGBSeatEditPane& editor = first.Editor();
    EXPECT_EQ(editor.text(), SeatScore::StoredText(*category.Cell(0, 0)));

    editor.selectAll();
    QTest::keyClicks(&editor, QStringLiteral("19"));
    // A click on the seat being edited keeps what was typed.
    QTest::mouseClick(&first, Qt::LeftButton, Qt::NoModifier, QPoint(first.width() - 3, 3));
    EXPECT_EQ(editor.text(), QStringLiteral("19"));
    // Tab stores the text in the cell, ends the editing of this seat and makes the next student's
    // seat current.
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(category.Cell(0, 0)->m_text, QStringLiteral("19"));
    EXPECT_FALSE(first.IsEditing());
    EXPECT_EQ(first.Seat().scoreText, QStringLiteral("19"));

    // The second student's seat shows 13 but the editor holds 12.75, and moving on without
    // typing keeps 12.75.
    CGBSeatPane* second = pane->CurrentSeatPane();
    ASSERT_EQ(second->Seat().student, doc->m_students[1].get());
    EXPECT_EQ(second->Seat().scoreText, QStringLiteral("13"));
    EXPECT_EQ(second->Editor().text(), QStringLiteral("12.75"));
    QTest::keyClick(&second->Editor(), Qt::Key_Tab);
    EXPECT_EQ(category.Cell(1, 0)->m_text, QStringLiteral("12.75"));

    // A letter that is not on the scale beeps and is refused.
    CGBSeatPane* third = pane->CurrentSeatPane();
    // The count does not belong to this fixture, so the check is for one beep more than before the
    // typing.
    const int beeps = GridStyle::BeepCount();
    third->Editor().clear();
    QTest::keyClicks(&third->Editor(), QStringLiteral("z"));
    EXPECT_EQ(GridStyle::BeepCount(), beeps + 1);
    EXPECT_TRUE(third->Editor().text().isEmpty());
    ASSERT_FALSE(env.prompt().Messages().empty());
    EXPECT_EQ(env.prompt().Messages().back().text, SeatScore::kNotAScore);
}

// Student001 and Student012 are the first and the last of the 12 students, so both ends of the
// seating must be on paper. The names have to be printed as text, since they are read back from
// the PDF.
TEST_F(ClassroomPaneTest, PrintsTheClassroomToAPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString text = PdfText(PrintClassroom(printer, QStringLiteral("classroom.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Built Class"))) << text.toStdString();
    for (const char* name : {"Student001", "Student012", "Pupil"})
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
}

// A print the disk cannot hold keeps the earlier file and is told; the next print, with
// room on the disk again, writes the whole classroom.
TEST_F(ClassroomPaneTest, APrintTheDiskCannotHoldKeepsTheEarlierFileAndTheNextPrintIsWhole)
{
    // The limit is 4096 bytes. It proves something only if the whole PDF is larger, which the
    // assertion on the earlier file makes sure of.
    constexpr rlim_t kDiskRoom = 4 * 1024;
    QPrinter printer(QPrinter::HighResolution);
    const QString path = PrintClassroom(printer, QStringLiteral("classroom-full-disk.pdf"));
    const QByteArray earlier = FileBytes(path);
    ASSERT_GT(earlier.size(), qsizetype(kDiskRoom)) << "the document must not fit";
    const std::size_t messages = env.prompt().Messages().size();
    {
        const FileSizeLimit disk(kDiskRoom);
        pane->Print(printer);
    }
    EXPECT_EQ(FileBytes(path), earlier);
    EXPECT_EQ(env.prompt().Messages().size(), messages + 1);

    // With the earlier file gone, the text found below can come only from this last print. It uses
    // the same printer object as the print that failed.
    QFile::remove(path);
    pane->Print(printer);
    EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Student012")));
}

TEST_F(ClassroomPaneTest, ResetDialogAcceptsOneToEightRowsAndColumns)
{
    CGBDialogSetupClassroom dialog;
    auto* rows = dialog.findChild<QLineEdit*>(QStringLiteral("1025"));
    auto* columns = dialog.findChild<QLineEdit*>(QStringLiteral("1026"));
    ASSERT_TRUE(rows && columns);
    rows->setText(QStringLiteral("9"));
    columns->setText(QStringLiteral("7"));
    // Nine rows are out of range, so the dialog shows its message and keeps no values. A new
    // QDialog already has the result Rejected, so it is the message that shows the entry was
    // turned down.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(env.prompt().Messages().back().text, CGBDialogSetupClassroom::kRangeMessage);
    EXPECT_EQ(dialog.Values().rows, 0);
    // Just the row count is corrected, and the 7 columns entered before must still be there. 3 x 7
    // gives 21 places, one for each student of the class opened below.
    rows->setText(QStringLiteral("3"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Values().rows, 3);
    EXPECT_EQ(dialog.Values().columns, 7);

    // The dialog's entries reset the open classroom.
    Open(21, 4, 5);
    EXPECT_TRUE(pane->ResetSeats(dialog.Values().rows, dialog.Values().columns));
    EXPECT_EQ(pane->SeatPanes().size(), 21u);
    EXPECT_EQ(doc->m_seating.m_rows, 3);
}

TEST_F(ClassroomPaneTest, ScreenshotsOfAThirtyStudentClassroomInBothSeatSizes)
{
    Open(30, 5, 6, ClassroomScreen{1024, 638, -16, 16});
    for (const bool small : {false, true}) {
        if (small)
            pane->ToggleSmallSeats();
        EXPECT_EQ(pane->Model().SmallSeats(), small);
        const QImage image = pane->Room()->grab().toImage();
        image.save(ShotPath(small ? QStringLiteral("classroom-small.png") : QStringLiteral("classroom-large.png")));
        // A seat that is not current: seat colour inside a blue frame.
        const ClassroomModel& model = pane->Model();
        // The current seat has a red frame, so a plain one is picked here: seat 0, or seat 1 when
        // seat 0 is the current one.
        const ClassroomSeat* plain = model.Seats()[0].get() == model.CurrentSeat() ? model.Seats()[1].get()
                                                                                    : model.Seats()[0].get();
        // The rectangle serves directly as picture coordinates because the picture is of the room
        // widget and not of the whole pane.
        const QRect seat = model.SeatRect(*plain);
        EXPECT_EQ(image.pixelColor(seat.center().x(), seat.top() + 3), QColor(128, 255, 255));
        EXPECT_EQ(image.pixelColor(seat.left(), seat.center().y()), QColor(0, 0, 255));
        const QRect current = model.SeatRect(*model.CurrentSeat());
        EXPECT_EQ(image.pixelColor(current.left(), current.center().y()), QColor(255, 0, 0));
    }

    // An assignment's scores on large seats, the current seat's score being edited.
    pane->ToggleSmallSeats();
    // The loop ended with small seats, so the toggle above went back to large ones, which scores
    // need.
    pane->ShowAssignment(1, 0);
    ASSERT_TRUE(pane->CurrentSeatPane()->IsEditing());
    pane->Room()->grab().save(ShotPath(QStringLiteral("classroom-scores.png")));
}

TEST_F(ClassroomPaneTest, NamedArrangementsAndAbilityGroupsAskThroughTheirDialogs)
{
    Open(13, 3, 5);
    ScriptedDialogs dialogs;
    // The answer is queued before Ask is called, because Ask does not return until its dialog has
    // been answered.
    dialogs.Answer([](QDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("4028"));
        QTest::keyClicks(name, QStringLiteral("Before the test, long"));
        dialog->accept();
    });
    const auto name = CGBDialogNewSeatArragement::Ask(pane.get());
    ASSERT_TRUE(name.has_value());
    // Of the 21 characters typed, the first 15 are kept.
    EXPECT_EQ(*name, QStringLiteral("Before the test"));
    // Saves the rows as they stand now, before the grouping below moves the seats off the grid.
    pane->AddArrangement(*name);
    ASSERT_EQ(doc->m_seatArrangements.size(), 1u);

    dialogs.Answer([](QDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(CGBDialogNewSeatArragement::Ask(pane.get()).has_value());

    dialogs.Answer([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("1027"))->setText(QStringLiteral("4"));
        dialog->accept();
    });
    pane->GroupByAbility([&] { return CGBDialogGroupStudents::Ask(pane.get()); });
    EXPECT_FALSE(pane->Model().GridOn());
    // Counts the seats standing 5 pixels from the room's left wall; after the grouping exactly one
    // of the 13 may be there.
    int leftAtTheWall = 0;
    for (CGBSeatPane* seat : pane->SeatPanes())
        leftAtTheWall += seat->pos().x() == pane->Model().Geometry().RoomRect().left() + 5 ? 1 : 0;
    EXPECT_EQ(leftAtTheWall, 1);

    // The saved arrangement brings the rows back.
    pane->SelectArrangement(0);
    EXPECT_TRUE(pane->Model().GridOn());
    for (CGBSeatPane* seat : pane->SeatPanes())
        EXPECT_EQ(seat->pos(), seat->Seat().corner);
    EXPECT_EQ(pane->SeatPanes()[0]->pos().y(), pane->SeatPanes()[1]->pos().y());
}

TEST_F(ClassroomPaneTest, DisplayAssignmentShowsTheChosenOrANewAssignment)
{
    Open(6, 1, 6);
    CGBCategory& category = *doc->SubjectInFront()->m_categories[1];
    pane->ToggleHideScores();
    // These functions answer in place of dialogs: one picks from the offered assignments, the
    // other describes a new one, where an empty result means cancelled. Choosing an existing
    // assignment must work although the second would cancel.
    auto first = [](const std::vector<SeatAssignmentChoice::Entry>& entries) { return entries.front(); };
    auto none = [](const AssignmentInfo&) { return std::optional<AssignmentInfo>(); };
    pane->DisplayAssignment(1, first, none);
    EXPECT_FALSE(pane->Model().HideScores());
    // This reference is used until the end of the test, so it relies on the seat object staying
    // the same while the shown assignment changes.
    const ClassroomSeat& seat = *pane->Model().SeatOfStudent(doc->m_students[0].get());
    EXPECT_EQ(seat.cell, category.Cell(0, 0));
    EXPECT_TRUE(seat.gradeText.isEmpty()); // the summary's letter is not the assignment's

    // Every column holds scores: a new assignment cancelled adds nothing and changes
    // nothing shown; described, it gets a column of its own.
    const int columns = category.m_columnCount;
    // The last entry offers a new assignment, while the first is one that exists.
    auto last = [](const std::vector<SeatAssignmentChoice::Entry>& entries) { return entries.back(); };
    AssignmentInfo offered;
    pane->DisplayAssignment(1, last, [&](const AssignmentInfo& info) {
        offered = info;
        return std::optional<AssignmentInfo>();
    });
    EXPECT_EQ(offered.weight, QStringLiteral("1.0"));
    EXPECT_TRUE(offered.id.isEmpty());
    EXPECT_EQ(category.m_columnCount, columns);
    EXPECT_EQ(seat.cell, category.Cell(0, 0));

    // Starts from what the pane proposed, so the weight of 1.0 is kept and just the description,
    // id and points are filled in.
    AssignmentInfo mapWork = offered;
    mapWork.description = QStringLiteral("Map work");
    mapWork.id = QStringLiteral("MW");
    mapWork.maxPoints = QStringLiteral("20");
    pane->DisplayAssignment(1, last, [&](const AssignmentInfo&) { return std::optional(mapWork); });
    EXPECT_EQ(category.m_columnCount, columns + 1);
    EXPECT_EQ(pane->Model().Title(), QStringLiteral("Map work"));
    EXPECT_EQ(pane->Model().Subtitle(), QStringLiteral("20"));
    // Columns count from 0, so the old column count is the index of the added one.
    EXPECT_EQ(seat.cell, category.Cell(0, columns));

    pane->ToggleSmallSeats();
    pane->DisplayAssignment(0, first, none);
    EXPECT_EQ(env.prompt().Messages().back().text, CGBClassroomPane::kNoScoresOnSmallSeats);
}
