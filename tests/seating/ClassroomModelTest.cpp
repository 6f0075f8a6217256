#include "seating/ClassroomModel.h"

#include "ClassroomTestClass.h"
#include "seating/ClassroomSeat.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::vector<QPoint> Corners(const ClassroomModel& classroom)
{
    std::vector<QPoint> corners;
    for (const auto& seat : classroom.Seats())
        corners.push_back(seat->corner);
    return corners;
}

// Places read back from the stored fractions may lie one pixel up or left: the fractions
// are single precision and pixels are truncated.
void ExpectSamePlaces(const std::vector<QPoint>& actual, const std::vector<QPoint>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_LE((actual[i] - expected[i]).manhattanLength(), 2) << i;
        EXPECT_LE(actual[i].x(), expected[i].x());
    }
}

} // namespace

TEST(ClassroomGeometry, RoomSeatsAndGridFollowTheScreenAndFont)
{
    const ClassroomGeometry large({1024, 638, -16, 16}, false, 5, 6);
    EXPECT_EQ(large.RoomRect(), QRect(100, 40, 824, 558));
    EXPECT_EQ(large.SeatSize(), QSize(78, 64));
    EXPECT_EQ(large.CellWidth(), 88);
    EXPECT_EQ(large.CellHeight(), 72);
    EXPECT_EQ(large.GridOrigin(), QPoint(5 + (824 - 528) / 2 + 100 + 10, 4 + (558 - 360) / 2 + 40 + 10));
    const ClassroomGeometry small({1024, 638, -16, 16}, true, 7, 6);
    EXPECT_EQ(small.SeatSize(), QSize(76, 48));
    EXPECT_EQ(small.CellHeight(), 48 + 5); // more than 6 rows: narrower gaps

    // Number 1 is the bottom-left position; numbers run along the bottom row first.
    const ClassroomGeometry room(ClassroomTestClass::kScreen, false, 4, 6);
    ASSERT_EQ(room.GridColumns(), 6);
    ASSERT_EQ(room.GridRows(), 4);
    EXPECT_EQ(room.SeatNumberAt({0, 3 * 72}), 1);
    EXPECT_EQ(room.SeatNumberAt({5 * 88, 3 * 72}), 6);
    EXPECT_EQ(room.SeatNumberAt({0, 0}), 19);
    EXPECT_EQ(room.SeatNumberAt({5 * 88 + 87, 71}), 24);
}

TEST(ClassroomModel, ResetSeatsTheClassInListOrderBottomRowFirst)
{
    // 10 seats in 4 columns: seats 1 and 2 on the bottom row, 3 to 6 on the middle row
    // (3 and 4 from column 2), 7 to 10 on the top row.
    ClassroomTestClass room(10, 3, 4);
    const auto& seats = room.classroom->Seats();
    ASSERT_EQ(seats.size(), 10u);
    const QPoint origin = room.classroom->Geometry().GridOrigin();
    const int expected[10][2] = {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {0, 1}, {1, 1}, {2, 0}, {3, 0}, {0, 0}, {1, 0}};
    std::set<const CGBStudentRecord*> students;
    for (std::size_t k = 0; k < seats.size(); ++k) {
        EXPECT_EQ(seats[k]->corner, origin + QPoint(88 * expected[k][0], 72 * expected[k][1])) << k;
        EXPECT_EQ(seats[k]->student, room.doc->m_students[k].get());
        students.insert(seats[k]->student);
    }
    EXPECT_EQ(students.size(), 10u);
    EXPECT_EQ(seats[0]->firstName, QStringLiteral("Pupil"));
    EXPECT_EQ(seats[0]->lastName, QStringLiteral("Student001"));

    // The places are stored with the class, one position per seat, and come back.
    const CGBSeatArrangement& stored = room.doc->m_seating;
    EXPECT_EQ(stored.m_positions.size(), 10u);
    EXPECT_EQ(stored.m_rows, 3);
    EXPECT_EQ(stored.m_columns, 4);
    EXPECT_EQ(stored.m_gridOn, 1);
    const auto before = Corners(*room.classroom);
    room.Open();
    ExpectSamePlaces(Corners(*room.classroom), before);
    EXPECT_FALSE(room.classroom->EnsureLayout());
}

TEST(ClassroomModel, ResetRefusesARoomTooSmallForTheClass)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(21).Build();
    doc->m_seatArrangements.push_back(std::make_unique<CGBSeatArrangement>());
    EXPECT_FALSE(SeatingReset::ResetSeats(*doc, 4, 5));
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].text,
        QStringLiteral("The seating arrangement you have entered has 20 seats. Your class has 21 students.\n\n"
                       "Please create a large enough arrangement to accomodate all your students."));
    EXPECT_EQ(doc->m_seatArrangements.size(), 1u);

    doc->m_students[0]->SetSeat(9);
    EXPECT_TRUE(SeatingReset::ResetSeats(*doc, 3, 7));
    EXPECT_TRUE(doc->m_seatArrangements.empty());
    EXPECT_EQ(doc->m_students[0]->m_seat, 1);
    EXPECT_TRUE(doc->IsModified());

    auto empty = ClassBuilder().Students(0).Build();
    EXPECT_TRUE(SeatingReset::ResetSeats(*empty, 0, 0));
}

TEST(ClassroomModel, AnotherScreenPutsTheSeatsOnTheGridAtTheFirstPaint)
{
    ClassroomTestClass room(6);
    room.classroom->DropSeat(*room.classroom->Seats()[0], QRect(QPoint(300, 20), QSize(78, 64)), QPoint(310, 30));
    room.doc->SetModified(false, false);
    room.Open({640, 345, -16, 16});
    EXPECT_TRUE(room.classroom->EnsureLayout());
    EXPECT_FALSE(room.classroom->EnsureLayout());
    // The grid is the program's layout, made alike each time: the class keeps the places
    // stored and the screen they were laid out on, and is not modified.
    EXPECT_EQ(room.doc->m_view.seatScreenWidth, 600);
    EXPECT_FALSE(room.doc->IsModified());
}

TEST(ClassroomModel, KeysMoveAlongTheGridPositions)
{
    // C = 6, R = 4, P = 24, M = 18; every position holds a seat.
    ClassroomTestClass room(24);
    ClassroomModel& c = *room.classroom;
    struct Case {
        const char* name;
        int from;
        void (ClassroomModel::*move)(bool);
        int to;
    };
    const Case cases[] = {
        {"next wraps from P to 1", 24, &ClassroomModel::NextSeat, 1},
        {"previous from 1 goes on at P", 1, &ClassroomModel::PreviousSeat, 24},
        {"down from the bottom right goes to the top left", 6, &ClassroomModel::SeatDown, 19},
        {"down from the bottom row goes to the top of the next column", 2, &ClassroomModel::SeatDown, 21},
        {"down one row", 15, &ClassroomModel::SeatDown, 9},
        {"up from the top right goes to 1", 24, &ClassroomModel::SeatUp, 1},
        {"up from the top row goes to the bottom of the next column", 20, &ClassroomModel::SeatUp, 3},
        {"up one row", 7, &ClassroomModel::SeatUp, 13},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(c.SelectSeatByNumber(k.from, true)) << k.name;
        ClassroomSeat* left = c.CurrentSeat();
        (c.*k.move)(true);
        EXPECT_EQ(c.CurrentSeatNumber(), k.to) << k.name;
        ASSERT_NE(c.CurrentSeat(), nullptr);
        EXPECT_EQ(c.CurrentSeat()->seatNumber, k.to) << k.name;
        EXPECT_TRUE(c.CurrentSeat()->highlighted);
        EXPECT_FALSE(left->highlighted);
    }
    // With the grid off, Left, Up and Down move on as Tab does.
    c.SetGrid(false);
    for (auto move : {&ClassroomModel::PreviousSeat, &ClassroomModel::SeatUp, &ClassroomModel::SeatDown}) {
        c.SelectSeatByNumber(7, true);
        (c.*move)(true);
        EXPECT_EQ(c.CurrentSeatNumber(), 8);
    }
}

TEST(ClassroomModel, KeysPassOverEmptyPositionsAndSurviveARoomOfOneRow)
{
    // 8 students on 24 positions: Right from the highest seat wraps to the lowest.
    ClassroomTestClass room(8);
    std::set<int> numbers;
    for (const auto& seat : room.classroom->Seats())
        numbers.insert(seat->seatNumber);
    ASSERT_EQ(numbers.size(), 8u);
    room.classroom->SelectSeatByNumber(*numbers.rbegin(), true);
    room.classroom->NextSeat(true);
    EXPECT_EQ(room.classroom->CurrentSeatNumber(), *numbers.begin());
    room.classroom->PreviousSeat(true);
    EXPECT_EQ(room.classroom->CurrentSeatNumber(), *numbers.rbegin());

    // Seats so tall that the room holds a single row of grid cells: Up and Down have no
    // row to go to and move on as Tab does instead of dividing by zero.
    ClassroomTestClass tall(2, 1, 2);
    tall.Open({600, 345, -41, 41});
    ASSERT_TRUE(tall.classroom->EnsureLayout());
    ASSERT_EQ(tall.classroom->Geometry().GridRows(), 1);
    const int first = tall.classroom->CurrentSeatNumber();
    tall.classroom->SeatUp(true);
    const int second = tall.classroom->CurrentSeatNumber();
    EXPECT_NE(second, first);
    tall.classroom->SeatDown(true);
    EXPECT_EQ(tall.classroom->CurrentSeatNumber(), first);

    // Two rows of 4: Up from the top-right position goes to 1 rather than getting stuck.
    ClassroomTestClass two(8, 2, 4);
    two.Open({600, 345, -27, 27});
    ASSERT_TRUE(two.classroom->EnsureLayout()); // another font: the seats go on the grid afresh
    ASSERT_EQ(two.classroom->Geometry().GridRows(), 2);
    ASSERT_EQ(two.classroom->Geometry().GridColumns(), 4);
    ASSERT_TRUE(two.classroom->SelectSeatByNumber(8, true));
    two.classroom->SeatUp(true);
    EXPECT_EQ(two.classroom->CurrentSeatNumber(), 1);
    two.classroom->SeatUp(true);
    EXPECT_EQ(two.classroom->CurrentSeatNumber(), 5);
}

TEST(ClassroomModel, DroppingOnASeatSwapsPlaces)
{
    for (const bool grid : {true, false}) {
        ClassroomTestClass room(8);
        ClassroomModel& c = *room.classroom;
        c.SetGrid(grid);
        ClassroomSeat& dragged = *c.Seats()[0];
        ClassroomSeat& target = *c.Seats()[7];
        const int draggedNumber = dragged.seatNumber;
        const int targetNumber = target.seatNumber;
        const QPoint from = dragged.corner;
        const QPoint to = target.corner;
        c.DropSeat(dragged, QRect(to + QPoint(5, 5), c.Geometry().SeatSize()), to + QPoint(30, 20));
        EXPECT_EQ(dragged.corner, to);
        EXPECT_EQ(target.corner, from);
        EXPECT_TRUE(dragged.highlighted);
        EXPECT_FALSE(target.highlighted);
        // With the grid on each seat takes the number of its new place; with it off the
        // two exchange the numbers of their new places.
        EXPECT_EQ(dragged.seatNumber, grid ? targetNumber : draggedNumber);
        EXPECT_EQ(target.seatNumber, grid ? draggedNumber : targetNumber);
        // The swap is kept with the class.
        const auto& positions = room.doc->m_seating.m_positions;
        EXPECT_NEAR(positions[0]->ToPixels(c.Geometry().RoomRect()).left, to.x(), 1);
        EXPECT_TRUE(room.doc->IsModified());
    }
}

TEST(ClassroomModel, DroppingOnTheGridSnapsToAFreeCellOnly)
{
    ClassroomTestClass room(8); // the seats fill the grid's two back rows
    ClassroomModel& c = *room.classroom;
    ClassroomSeat& seat = *c.Seats()[0];
    const QPoint origin = c.Geometry().GridOrigin();
    const QPoint freeCell = origin + QPoint(2 * 88, 2 * 72);
    c.DropSeat(seat, QRect(freeCell + QPoint(10, 10), c.Geometry().SeatSize()), freeCell + QPoint(40, 30));
    EXPECT_EQ(seat.corner, freeCell);
    EXPECT_EQ(seat.seatNumber, c.Geometry().SeatNumberAt(freeCell));

    // An occupied cell, and the seat's own cell, leave it where it is.
    const QPoint occupied = c.Seats()[1]->corner;
    EXPECT_FALSE(c.SnapSeatToGrid(occupied + QPoint(5, 5), seat));
    EXPECT_FALSE(c.SnapSeatToGrid(freeCell + QPoint(5, 5), seat));
    EXPECT_EQ(seat.corner, freeCell);

    // With the grid off the seat goes where it was dropped, but never out of the room.
    c.SetGrid(false);
    const QRect inside = c.Geometry().RoomRect();
    const QPoint frontLeft(inside.left() + 3, inside.bottom() - 66);
    c.DropSeat(seat, QRect(frontLeft, c.Geometry().SeatSize()), {});
    EXPECT_EQ(seat.corner, frontLeft);
    c.DropSeat(seat, QRect(QPoint(inside.right() - 10, frontLeft.y()), c.Geometry().SeatSize()), {});
    EXPECT_EQ(seat.corner, frontLeft);
}

TEST(ClassroomModel, ArrangementsAreSavedRecalledAndDeleted)
{
    ClassroomTestClass room(8);
    ClassroomModel& c = *room.classroom;
    EXPECT_FALSE(c.CanDeleteArrangement());
    EXPECT_FALSE(c.DeleteArrangement());

    room.doc->SetModified(false, false);
    c.AddArrangement(QStringLiteral("Exam"));
    EXPECT_TRUE(room.doc->IsModified());
    ASSERT_EQ(room.doc->m_seatArrangements.size(), 1u);
    EXPECT_EQ(room.doc->m_seatArrangements[0]->m_name, QStringLiteral("Exam"));
    const auto saved = Corners(c);

    c.DropSeat(*c.Seats()[0], QRect(c.Seats()[7]->corner, c.Geometry().SeatSize()), {});
    ASSERT_NE(Corners(c), saved);

    // The arrangement survives the class file.
    const QByteArray bytes = room.doc->WriteClassFile();
    ASSERT_TRUE(room.doc->ReadClassFile(bytes));
    room.Open();
    room.classroom->SelectArrangement(0);
    ExpectSamePlaces(Corners(*room.classroom), saved);
    EXPECT_EQ(room.classroom->ArrangementIndex(), 0);

    EXPECT_TRUE(room.classroom->DeleteArrangement());
    EXPECT_TRUE(room.doc->m_seatArrangements.empty());
    EXPECT_EQ(room.classroom->ArrangementIndex(), -1);
    EXPECT_FALSE(room.classroom->DeleteArrangement());
}

TEST(ClassroomModel, StoredPositionsPlaceTheirStudents)
{
    ClassroomTestClass room(5);
    // Seat 0 holds student 3 and seat 2 student 1. A position naming a student past the
    // seats places nobody: the student no position names takes that seat on a free cell.
    auto& positions = room.doc->m_seating.m_positions;
    std::swap(positions[0]->m_studentNumber, positions[2]->m_studentNumber);
    positions[4]->m_studentNumber = 9;
    room.Open();
    const auto& seats = room.classroom->Seats();
    EXPECT_EQ(seats[0]->student, room.doc->m_students[2].get());
    EXPECT_EQ(seats[2]->student, room.doc->m_students[0].get());
    EXPECT_EQ(seats[4]->student, room.doc->m_students[4].get());
    EXPECT_TRUE(room.classroom->Geometry().RoomRect().contains(room.classroom->SeatRect(*seats[4])));
}

TEST(ClassroomModel, AClassNeverSeatedGetsAGridThatFitsTheRoom)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(30).Build();
    doc->SetModified(false, false);
    ClassroomModel classroom(*doc, ClassroomScreen{}); // 9 grid columns fit the room
    classroom.InitSeats(doc->SubjectInFront());
    const QRect room = classroom.Geometry().RoomRect();
    std::set<std::pair<int, int>> places;
    for (const auto& seat : classroom.Seats()) {
        EXPECT_TRUE(room.contains(classroom.SeatRect(*seat))) << seat->seatIndex;
        places.insert({seat->corner.x(), seat->corner.y()});
    }
    EXPECT_EQ(places.size(), 30u);
    EXPECT_EQ(classroom.Geometry().Columns(), 9);
    EXPECT_EQ(classroom.Geometry().Rows(), 4);
    // Showing the chart changes nothing of the class: the layout is made alike each time it
    // is shown, and the teacher's first change to the seats stores it.
    EXPECT_TRUE(doc->m_seating.m_positions.empty());
    EXPECT_EQ(doc->m_seating.m_columns, 0);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(classroom.SaveArrangement());
    EXPECT_EQ(doc->m_seating.m_positions.size(), 30u);
    EXPECT_EQ(doc->m_seating.m_columns, 9);
    EXPECT_EQ(doc->m_seating.m_rows, 4);
}

TEST(ClassroomModel, StudentsAddedSinceTheChartWasStoredTakeFreeGridCells)
{
    ClassroomTestClass room(6, 2, 4);
    auto student = std::make_unique<CGBStudentRecord>();
    student->m_name = QStringLiteral("Newman, Ada");
    student->m_seat = 7;
    room.doc->m_students.push_back(std::move(student));
    room.Open();
    const auto& seats = room.classroom->Seats();
    ASSERT_EQ(seats.size(), 7u);
    const ClassroomSeat& newcomer = *seats[6];
    EXPECT_EQ(newcomer.student, room.doc->m_students[6].get());
    EXPECT_EQ(newcomer.lastName, QStringLiteral("Newman"));
    // The front row holds seats 1 and 2, the back row seats 3 to 6: the first free cell is
    // the front row's third.
    const QPoint origin = room.classroom->Geometry().GridOrigin();
    EXPECT_EQ(newcomer.corner, origin + QPoint(2 * 88, 72));
}

namespace {

// Every seat lies inside the room, each on a spot of its own with a grid number; `apart`:
// no two seats even overlap.
void ExpectSeatsInsideAndApart(const ClassroomModel& classroom, bool apart = true)
{
    const QRect room = classroom.Geometry().RoomRect();
    const auto& seats = classroom.Seats();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const QRect rect = classroom.SeatRect(*seats[i]);
        EXPECT_TRUE(classroom.Geometry().SeatFitsAt(seats[i]->corner)) << i << " at " << rect.y();
        EXPECT_TRUE(room.contains(rect)) << i;
        EXPECT_GT(seats[i]->seatNumber, 0) << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(seats[i]->corner, seats[j]->corner) << i << " on " << j;
            EXPECT_FALSE(apart && rect.intersects(classroom.SeatRect(*seats[j]))) << i << " meets " << j;
        }
    }
}

} // namespace

TEST(ClassroomModel, AFullGridFitsTheRoomToItsFrontRow)
{
    // 8 x 8 on a 1024 x 768 screen: the grid centred with its margin would end 4 pixels
    // below the room; it moves up. On a screen too small for the seats side by side the
    // rows and columns close up: the seats overlap, each on a place of its own.
    const struct {
        ClassroomScreen screen;
        int rows, columns;
        bool apart;
    } cases[] = {
        {{1024, 638, -16, 16}, 8, 8, true},
        {ClassroomTestClass::kScreen, 8, 8, false},
        {ClassroomTestClass::kScreen, 5, 7, false},
    };
    for (const auto& c : cases) {
        TestEnvironment env;
        auto doc = ClassBuilder().Students(c.rows * c.columns).Build();
        ASSERT_TRUE(SeatingReset::ResetSeats(*doc, c.rows, c.columns));
        ClassroomModel classroom(*doc, c.screen);
        classroom.InitSeats(doc->SubjectInFront());
        SCOPED_TRACE(c.screen.width);
        ExpectSeatsInsideAndApart(classroom, c.apart);
        std::set<int> numbers;
        for (const auto& seat : classroom.Seats())
            numbers.insert(seat->seatNumber);
        if (c.apart) {
            EXPECT_EQ(numbers.size(), std::size_t(c.rows * c.columns));
        }
    }
}

TEST(ClassroomModel, AStoredPlaceOutsideTheRoomComesBackInside)
{
    ClassroomTestClass room(6, 2, 4);
    auto& positions = room.doc->m_seating.m_positions;
    positions[0]->m_yFraction = 1.2f; // below the room
    positions[1]->m_xFraction = 0.99f; // over the right edge
    for (std::size_t i : {4u, 5u}) { // both past the bottom-right corner: one spot for two
        positions[i]->m_xFraction = 1.5f;
        positions[i]->m_yFraction = 1.5f;
    }
    room.Open();
    ExpectSeatsInsideAndApart(*room.classroom);
    EXPECT_FALSE(room.classroom->EnsureLayout());
}
