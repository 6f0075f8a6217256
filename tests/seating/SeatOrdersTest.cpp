#include "seating/SeatOrders.h"

#include "ClassroomTestClass.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "seating/SeatRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace {

// The students from the lowest seat number up.
std::vector<const CGBStudentRecord*> BySeatNumber(const ClassroomModel& classroom)
{
    std::vector<const ClassroomSeat*> seats;
    for (const auto& seat : classroom.Seats())
        seats.push_back(seat.get());
    std::sort(seats.begin(), seats.end(), [](auto a, auto b) { return a->seatNumber < b->seatNumber; });
    std::vector<const CGBStudentRecord*> students;
    for (const ClassroomSeat* seat : seats)
        students.push_back(seat->student);
    return students;
}

std::set<std::pair<int, int>> Places(const ClassroomModel& classroom)
{
    std::set<std::pair<int, int>> places;
    for (const auto& seat : classroom.Seats())
        places.insert({seat->corner.x(), seat->corner.y()});
    return places;
}

void Rename(CGDoc& doc, const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i)
        doc.m_students[std::size_t(i)]->m_name = names[i];
}

// Overall results in the summary's result column (column 1 of an unweighted subject).
void SetAverages(CGDoc& doc, const std::vector<float>& averages)
{
    CGBCategory& summary = *doc.SubjectInFront()->m_categories.front();
    for (std::size_t row = 0; row < averages.size(); ++row)
        summary.Cell(int(row), 1)->m_text = averages[row] == 0 ? QString() : QString::number(averages[row]) + '%';
}

} // namespace

TEST(SeatOrders, AlphabetizeSeatsNamesInOrderIgnoringCaseAndEmptySeatsLast)
{
    ClassroomTestClass room(5);
    SeatRandom random(1);
    Rename(*room.doc, {QStringLiteral("Baker, Kim"), QStringLiteral("Zed, Al"), QString(),
                          QStringLiteral("adams, Lee"), QStringLiteral("Cole, Ann")});
    room.classroom->RefreshSeatNames(room.doc->SubjectInFront());
    const auto places = Places(*room.classroom);
    SeatOrders(*room.classroom, random).Alphabetize();
    const auto& s = room.doc->m_students;
    const std::vector<const CGBStudentRecord*> expected = {s[3], s[0], s[4], s[1], s[2]};
    EXPECT_EQ(BySeatNumber(*room.classroom), expected);
    EXPECT_EQ(Places(*room.classroom), places);
    EXPECT_EQ(room.classroom->ArrangementIndex(), -1);
    // The order is kept with the class.
    room.Open();
    EXPECT_EQ(BySeatNumber(*room.classroom), expected);
}

TEST(SeatOrders, ReorderingKeepsEveryPlaceWhenTwoSeatsShareACell)
{
    // With the grid off two seats can stand in one grid cell and so share a seat number;
    // each place is still handed out once.
    ClassroomTestClass room(6);
    ClassroomModel& c = *room.classroom;
    c.SetGrid(false);
    ClassroomSeat& moved = *c.Seats()[1];
    ASSERT_NE(c.MoveSeat(moved, c.Seats()[0]->corner + QPoint(3, 3)), 0);
    ASSERT_EQ(moved.seatNumber, c.Seats()[0]->seatNumber);
    const auto places = Places(c);
    SeatRandom random(2);
    SeatOrders(c, random).Randomize();
    EXPECT_EQ(Places(c), places);
}

TEST(SeatOrders, RandomizeDrawsAPermutationThatASeedRepeats)
{
    auto order = [](std::uint32_t seed, int draws) {
        ClassroomTestClass room(24);
        room.doc->m_students[5]->m_name.clear();
        room.classroom->RefreshSeatNames(room.doc->SubjectInFront());
        const auto places = Places(*room.classroom);
        SeatRandom random(seed);
        std::vector<int> numbers;
        for (int i = 0; i < draws; ++i)
            SeatOrders(*room.classroom, random).Randomize();
        for (const CGBStudentRecord* student : BySeatNumber(*room.classroom))
            numbers.push_back(student->m_seat);
        EXPECT_EQ(Places(*room.classroom), places);
        // The student without a name sits behind every named one.
        EXPECT_EQ(numbers.back(), 6);
        return numbers;
    };
    const std::vector<int> first = order(7, 1);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> everyone(24);
    std::iota(everyone.begin(), everyone.end(), 1);
    EXPECT_EQ(sorted, everyone);
    EXPECT_EQ(order(7, 1), first);
    EXPECT_NE(order(8, 1), first);
    // Drawn twice from one generator (two clicks in the same second) the orders differ.
    EXPECT_NE(order(7, 2), first);
}

TEST(SeatOrders, AbilityGroupsTakeOneStudentFromEachBand)
{
    ClassroomTestClass room(13, 3, 5);
    // Student i has average 95 - 3i: the ranking is the list order.
    std::vector<float> averages;
    for (int i = 0; i < 13; ++i)
        averages.push_back(95.0f - 3.0f * float(i));
    SetAverages(*room.doc, averages);
    SeatRandom random(3);
    // Cancelled, the grouping leaves the students' stored averages as they were; taken up, it
    // keeps the results it ranked by.
    room.doc->SetModified(false, false);
    EXPECT_FALSE(SeatOrders(*room.classroom, random).GroupByAbility(room.doc->SubjectInFront(), [] { return 0; }));
    EXPECT_EQ(room.doc->m_students[0]->m_average, 0.0f);
    EXPECT_FALSE(room.doc->IsModified());
    ASSERT_TRUE(SeatOrders(*room.classroom, random).GroupByAbility(room.doc->SubjectInFront(), [] { return 4; }));
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(room.doc->m_students[std::size_t(i)]->m_average, averages[std::size_t(i)]) << i;
    EXPECT_TRUE(room.doc->IsModified());
    EXPECT_FALSE(room.classroom->GridOn());

    // Seats 1-4, 5-8 and 9-12 are the three groups; band b holds ranks 3b .. 3b + 2.
    std::map<int, std::set<int>> bandsOfGroup;
    const ClassroomSeat* leftover = nullptr;
    for (const auto& seat : room.classroom->Seats()) {
        const int rank = seat->student->m_seat - 1;
        if (seat->seatNumber > 12)
            leftover = seat.get();
        else
            bandsOfGroup[(seat->seatNumber - 1) / 4].insert(rank / 3);
    }
    ASSERT_EQ(bandsOfGroup.size(), 3u);
    for (const auto& [group, bands] : bandsOfGroup)
        EXPECT_EQ(bands, (std::set<int>{0, 1, 2, 3})) << group;
    ASSERT_NE(leftover, nullptr);
    EXPECT_EQ(leftover->student, room.doc->m_students[12].get());
    EXPECT_EQ(leftover->corner.x(), room.classroom->Geometry().RoomRect().left() + 5);
}

TEST(SeatOrders, AbilityGroupingStopsWithTheTeachersMessages)
{
    ClassroomTestClass room(20, 4, 5);
    SeatRandom random(3);
    EXPECT_FALSE(SeatOrders(*room.classroom, random).GroupByAbility(room.doc->SubjectInFront(), [] { return 5; }));
    ASSERT_EQ(room.env.prompt().Messages().size(), 1u);
    EXPECT_EQ(room.env.prompt().Messages()[0].text, SeatOrders::kNoAverages);

    std::vector<float> averages(20, 0.0f);
    for (int i = 0; i < 18; ++i)
        averages[std::size_t(i)] = 50.0f + float(i);
    SetAverages(*room.doc, averages);
    EXPECT_FALSE(SeatOrders(*room.classroom, random).GroupByAbility(room.doc->SubjectInFront(), [] { return 0; }));

    // Seven reorders the list but moves no seat.
    const auto places = Places(*room.classroom);
    EXPECT_FALSE(SeatOrders(*room.classroom, random).GroupByAbility(room.doc->SubjectInFront(), [] { return 7; }));
    EXPECT_EQ(room.env.prompt().Messages().back().text, SeatOrders::kGroupSizeTooLarge);
    EXPECT_EQ(Places(*room.classroom), places);

    // Students without an average rank last and, with a remainder, are among the leftovers.
    EXPECT_TRUE(SeatOrders(*room.classroom, random).GroupByAbility(room.doc->SubjectInFront(), [] { return 6; }));
    std::set<const CGBStudentRecord*> leftovers;
    for (const auto& seat : room.classroom->Seats()) {
        if (seat->seatNumber > 18)
            leftovers.insert(seat->student);
    }
    EXPECT_EQ(leftovers, (std::set<const CGBStudentRecord*>{room.doc->m_students[18].get(), room.doc->m_students[19].get()}));
}

// The ranking goes by the overall result in every grading system: column 0 of a
// standards-based summary, whose column 1 is the first category's mean.
TEST(SeatOrders, AbilityGroupsOfAStandardsBasedClassRankByTheOverallResult)
{
    ClassroomTestClass room(3, 1, 3);
    room.doc->m_standardsBased = true;
    CGBCategory& summary = *room.doc->SubjectInFront()->m_categories.front();
    const char* overall[] = {"3.5", "1.5", "2.5"};
    const char* firstCategory[] = {"1.0", "3.0", "4.0"};
    for (int row = 0; row < 3; ++row) {
        summary.Cell(row, 0)->m_text = QString::fromLatin1(overall[row]);
        summary.Cell(row, 1)->m_text = QString::fromLatin1(firstCategory[row]);
    }
    SeatRandom random(5);
    ASSERT_TRUE(SeatOrders(*room.classroom, random).GroupByAbility(room.doc->SubjectInFront(), [] { return 2; }));
    // One group of two; the student ranked last overall is the one left over.
    std::set<const CGBStudentRecord*> grouped;
    for (const auto& seat : room.classroom->Seats()) {
        if (seat->seatNumber <= 2)
            grouped.insert(seat->student);
    }
    EXPECT_EQ(grouped, (std::set<const CGBStudentRecord*>{room.doc->m_students[0].get(), room.doc->m_students[2].get()}));
}
