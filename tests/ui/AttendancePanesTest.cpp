/*
 * Tests the attendance panes on their own, without the main window: a month's grid under its date
 * header, and the summary with one column for each code. MonthWindow builds a four-student class,
 * applies the set-up and shows the panes. The tests then send mouse, key and menu input or run
 * commands on the grid, and read the outcome through Mark, which looks in the document and not on
 * the screen. Cells are numbered from 1, row by row, and 0 means that no cell is current.
 */
#include "attendance/AttendanceSetUpOperation.h"
#include "attendance/ClassAttendance.h"
#include "attendance/ui/CGBAttendanceAssignPane.h"
#include "attendance/ui/CGBAttendanceGradePane.h"
#include "attendance/ui/CGBAttendanceSumHeader.h"
#include "attendance/ui/CGBAttendanceSumPane.h"
#include "document/CGDoc.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBStudentRecord.h"
#include "PopupMenuChooser.h"
#include "records/CGBAttendanceCategory.h"
#include "resources/CommandIds.h"
#include "Screenshot.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// September 2024, Monday to Friday, shown as its date header above its grid: column 0 is
// Monday the 2nd, column 5 Monday the 9th.
struct MonthWindow {
    // The order of these members matters. Both panes are created with the document and the window
    // as arguments, so those two come first. On destruction the window goes before the document
    // and deletes the panes as its children, which is why they are held as plain pointers.
    TestEnvironment env;
    std::unique_ptr<CGDoc> doc = ClassBuilder().Students(4).Categories(1).Assignments(1).Build();
    QWidget window;
    CGBAttendanceAssignPane* header = new CGBAttendanceAssignPane(doc.get(), nullptr, 0, &window);
    CGBAttendanceGradePane* grid = new CGBAttendanceGradePane(doc.get(), nullptr, 0, &window);

    MonthWindow()
    {
        doc->m_charWidths = GridStyle::CharWidths();
        for (int i = 0; i < 4; ++i)
            doc->m_students[std::size_t(i)]->m_name = QStringLiteral("Student %1").arg(i + 1);
        // This object is gone when the constructor ends. The months remain because they are kept
        // in the document, where Mark reads them through a new ClassAttendance.
        ClassAttendance attendance(*doc);
        AttendanceSetUpOperation::Apply(attendance, {QDate(2024, 9, 2), QDate(2024, 9, 30), std::nullopt, std::nullopt},
            env.prompt(), &env.profile());
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        header->setFixedHeight(50);
        layout->addWidget(header);
        layout->addWidget(grid);
        window.resize(640, 170);
        window.show();
        // The panes were created before the months existed, so their initial update has to wait
        // until Apply has run and the window is shown.
        header->OnInitialUpdate();
        grid->OnInitialUpdate();
        QTest::qWait(10);
    }
    // Row and column count from 0. With 21 columns, Cell(1, 2) is 1 * 21 + 2 + 1 = 24.
    int Cell(int row, int column) const { return row * grid->Columns() + column + 1; }
    // Cell rectangles are in the coordinates of the whole grid. Taking off the scroll offset gives
    // the viewport position that mouse events need.
    QPoint Centre(int cell) const { return grid->GetCellRect(cell).center() - grid->ContentOffset(); }
    // Marks belong to the student and are looked up by the written-out date, such as "September
    // 04, 2024", so the column is first turned into its date. A day without a mark gives an empty
    // string.
    QString Mark(int row, int column) const
    {
        const CGBAttendanceCellRecord* day = ClassAttendance(*doc).Month(0)->DayColumn(column);
        const QDate date = QDateTime::fromSecsSinceEpoch(day->m_date).date();
        const CGBAttendanceRecord* mark =
            doc->m_students[std::size_t(row)]->FindAttendance(date.toString(QStringLiteral("MMMM dd, yyyy")));
        return mark ? mark->m_code : QString();
    }
};

} // namespace

TEST(AttendancePanes, TypedCharactersAndRightClicksOpenTheCodeMenu)
{
    MonthWindow w;
    EXPECT_EQ(w.grid->Rows(), 4);
    EXPECT_EQ(w.grid->Columns(), 21);
    EXPECT_EQ(w.grid->ColumnWidth(), 80);

    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, w.Centre(w.Cell(1, 2)));
    EXPECT_EQ(w.grid->CurrentCell(), w.Cell(1, 2));
    QStringList items;
    // The choice is arranged before the key is sent, because typing the letter is what opens the
    // menu. The letter itself is not entered in the cell.
    ChooseFromMenu(QStringLiteral("Exc Abs"), &items);
    QTest::keyClicks(w.grid->viewport(), QStringLiteral("x"));
    EXPECT_EQ(w.Mark(1, 2), QStringLiteral("Exc Abs"));
    EXPECT_TRUE(w.doc->IsModified());
    EXPECT_EQ(items.mid(0, 7), QStringList({"Student Info", "Change Attendance Codes", "Mark Holiday",
        "Mark Empty Cells Present", "Fill Right", "Fill Down", "Fill This Day"}));
    // The class's six codes stand between the seven fixed commands and "Delete Code", 14 items in
    // all.
    EXPECT_EQ(items.mid(7), QStringList({"Exc Abs", "Unexc Abs", "Exc Tardy", "Unexc Tardy", "Warrant Abs",
        "Sch Activity", "Delete Code"}));

    ChooseFromMenu(QStringLiteral("Unexc Tardy"));
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, w.Centre(w.Cell(1, 2)),
        w.grid->viewport()->mapToGlobal(w.Centre(w.Cell(1, 2))));
    QApplication::sendEvent(w.grid->viewport(), &rightClick);
    // A second code does not replace the first but is added after a space.
    EXPECT_EQ(w.Mark(1, 2), QStringLiteral("Exc Abs Unexc Tardy"));

    // Below the last student no cell is current, and a code changes nothing.
    ChooseFromMenu(QStringLiteral("Exc Abs"));
    const QPoint below(10, 4 * w.grid->RowHeight() + 5);
    QContextMenuEvent outside(QContextMenuEvent::Mouse, below, w.grid->viewport()->mapToGlobal(below));
    QApplication::sendEvent(w.grid->viewport(), &outside);
    EXPECT_EQ(w.grid->CurrentCell(), 0);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(w.Mark(row, 0), QString()) << row;
}

TEST(AttendancePanes, KeysMoveAndDeleteAndCommandsEditFromTheCurrentCell)
{
    MonthWindow w;
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, w.Centre(w.Cell(0, 0)));
    // Code commands count from 0 in the order of the code list, so + 2 is the third code, "Exc
    // Tardy".
    w.grid->Run(ID_ATTENDANCE_CODE_FIRST + 2);
    // Fill This Day copies to the same weekday later in the month: column 5, the next Monday, gets
    // the code and Tuesday in column 1 stays empty.
    w.grid->Run(ID_EDIT_FILL_THIS_DAY);
    EXPECT_EQ(w.Mark(0, 5), QStringLiteral("Exc Tardy"));
    EXPECT_EQ(w.Mark(0, 1), QString());
    w.grid->Run(ID_EDIT_FILL_DOWN);
    EXPECT_EQ(w.Mark(3, 0), QStringLiteral("Exc Tardy"));

    QTest::keyClick(w.grid->viewport(), Qt::Key_Tab);
    EXPECT_EQ(w.grid->CurrentCell(), w.Cell(0, 1));
    QTest::keyClick(w.grid->viewport(), Qt::Key_Return);
    EXPECT_EQ(w.grid->CurrentCell(), w.Cell(1, 1));
    // The holiday goes to every student in the current column, although only the cell in row 1 is
    // current. Delete, further down, clears that one cell alone.
    w.grid->Run(ID_ATTENDANCE_MARK_HOLIDAY);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(w.Mark(row, 1), QStringLiteral("H"));
    QTest::keyClick(w.grid->viewport(), Qt::Key_Delete);
    EXPECT_EQ(w.Mark(1, 1), QString());
    EXPECT_EQ(w.Mark(2, 1), QStringLiteral("H"));
    EXPECT_FALSE(w.grid->State(ID_EDIT_FILL_SELECTION).enabled);
    EXPECT_TRUE(w.grid->State(ID_EDIT_FILL_THIS_DAY).enabled);

    // A long code widens every column of the month at the next repaint.
    w.doc->m_attendance.codes << QStringLiteral("Absent for a very long appointment");
    // The new code was added after the six others, so it has index 6. Calling repaint paints at
    // once, so the width can be compared on the next line.
    w.grid->Run(ID_ATTENDANCE_CODE_FIRST + 6);
    w.grid->viewport()->repaint();
    EXPECT_GT(w.grid->ColumnWidth(), 80);

    Screenshot(w.window, QStringLiteral("attendance-month.png"));
}

TEST(AttendancePanes, SummaryCountsTheMarksAndChangesWithThem)
{
    MonthWindow w;
    // Marking a holiday writes "H", so that code needs a column of its own to be counted in. Six
    // codes and these two make the eight columns expected below.
    w.doc->m_attendance.codes << QStringLiteral("H") << QStringLiteral("Present");
    QWidget summary;
    auto* header = new CGBAttendanceSumHeader(w.doc.get(), nullptr, &summary);
    auto* body = new CGBAttendanceSumPane(w.doc.get(), nullptr, &summary);
    auto* layout = new QVBoxLayout(&summary);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header->setFixedHeight(45);
    layout->addWidget(header);
    layout->addWidget(body);
    summary.resize(640, 140);
    summary.show();
    header->OnInitialUpdate();
    body->OnInitialUpdate();
    EXPECT_EQ(body->Columns(), 8);
    EXPECT_EQ(body->Rows(), 4);
    EXPECT_EQ(header->Columns(), 8);
    EXPECT_EQ(header->ColumnWidth(), body->ColumnWidth());
    EXPECT_GE(body->ColumnWidth(), QFontMetrics(GridStyle::GridFont()).horizontalAdvance("XXXXX") + 3);

    // Taken before there are any marks, as the picture to compare with.
    const QImage before = body->viewport()->grab().toImage();
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, w.Centre(w.Cell(2, 3)));
    w.grid->Run(ID_ATTENDANCE_CODE_FIRST);
    w.grid->Run(ID_ATTENDANCE_MARK_HOLIDAY);
    w.grid->Run(ID_ATTENDANCE_CODE_FIRST + 1);
    // A click in the summary must not make a cell current. No update call is made on the pane
    // after the marks change, so the second picture differs only if painting takes the counts from
    // the document.
    QTest::mouseClick(body->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(body->CurrentCell(), 0);
    EXPECT_NE(body->viewport()->grab().toImage(), before);
    Screenshot(summary, QStringLiteral("attendance-summary.png"));
}
