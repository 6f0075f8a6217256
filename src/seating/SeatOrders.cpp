/*
 * Reorders the classroom's seat list and then has the seats placed to match it. The list order is
 * the shared state: after a reordering the student numbers are synced and the sort keys run 1, 2,
 * 3 along the list, so later steps take the seats front to back. Alphabetize and Randomize leave
 * the placing to ReseatInNumberOrder of the classroom model. GroupByAbility deals the ranked
 * students into groups and places them itself through LayOutGroups, FitBlocks and PlaceGroup.
 * FinishOrder comes last in each of the three orders.
 */
#include "seating/SeatOrders.h"

#include "document/CGDoc.h"
#include "document/RosterSorter.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "seating/ClassroomModel.h"
#include "seating/SeatRandom.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace {


// Without a prompt in the program the message is dropped and the caller still takes its failure
// path.
void Tell(const ClassroomModel& classroom, const QString& text, Prompt::Icon icon)
{
    if (Prompt* prompt = classroom.Document().Program().prompt)
        prompt->Inform(ProgramName::kTitle, text, icon);
}

// The overall result of the student's summary row of the subject, in every grading system;
// without a summary, the average the student keeps. Read only: a grouping the teacher
// cancels changes nothing of the class.
float OverallAverage(const CGDoc& doc, const CGBSubject* subject, const CGBStudentRecord& student)
{
    if (!subject || subject->m_categories.empty())
        return student.m_average;
    // The summary is the subject's first category, and its rows are 0-based while m_seat counts
    // from 1. A missing cell gives 0, which GroupByAbility treats as having no average.
    const CGBCategory& summary = *subject->m_categories.front();
    const CGBCellRecord* cell = summary.Cell(student.m_seat - 1, RosterSorter::OverallColumn(doc, *subject));
    return cell ? ParseFloatText(cell->m_text) : 0.0f;
}

// The most block rows and columns a number of groups starts from.
std::pair<int, int> BlockLimits(int groups)
{
    struct Limit {
        int groups, rows, columns;
    };
    static constexpr Limit kLimits[] = {{4, 2, 2}, {6, 2, 3}, {12, 4, 3}, {16, 4, 4}, {20, 5, 4}, {25, 5, 5}};
    // The table is in rising order, so the first entry that is large enough wins: 7 groups start
    // from at most 4 rows and 3 columns. Above 25 groups only the room limits the start.
    for (const Limit& limit : kLimits) {
        if (groups <= limit.groups)
            return {limit.rows, limit.columns};
    }
    return {INT_MAX, INT_MAX};
}

} // namespace

const QString SeatOrders::kNoAverages = QStringLiteral("To group by grade, grades must be entered!");
const QString SeatOrders::kGroupSizeTooLarge = QStringLiteral("Marklow can only create groups of six or less.");
const QString SeatOrders::kGroupsDoNotFit = QStringLiteral("All these groups won't fit on the classroom screen!");

// The blocks of desks that the groups are laid out in.
struct SeatOrders::Blocks {
    // Width and height are those of one block with its gaps; columns and rows count blocks, not
    // seats.
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
};

SeatOrders::SeatOrders(ClassroomModel& classroom, SeatRandom& random)
    : m_classroom(classroom)
    , m_random(random)
{
}

void SeatOrders::SortSeats(const std::function<bool(const ClassroomSeat&)>& takesPart,
    const std::function<bool(const ClassroomSeat&, const ClassroomSeat&)>& before)
{
    auto& seats = m_classroom.Seats();
    // Only the seats that take part reach the comparison, so `before` may rely on whatever
    // takesPart has checked, such as a student that is not null. Both steps are stable: ties keep
    // their earlier order.
    const auto end = std::stable_partition(seats.begin(), seats.end(), [&](const auto& s) { return takesPart(*s); });
    std::stable_sort(seats.begin(), end, [&](const auto& a, const auto& b) { return before(*a, *b); });
    m_classroom.SyncStudentNumbers();
    // Has to follow the sort, because `before` may itself read the sort keys that are overwritten
    // here.
    RenumberSortKeys();
}

void SeatOrders::RenumberSortKeys()
{
    std::uint16_t key = 1;
    for (const auto& seat : m_classroom.Seats())
        seat->sortKey = key++;
}

void SeatOrders::Alphabetize()
{
    SortSeats([](const ClassroomSeat& s) { return s.student && !s.lastName.isEmpty(); },
        [](const ClassroomSeat& a, const ClassroomSeat& b) {
            // Compares the student's full stored name, not the split last name, so students who
            // share a last name are ordered by the rest of it.
            return QString::compare(a.student->m_name, b.student->m_name, Qt::CaseInsensitive) < 0;
        });
    m_classroom.ReseatInNumberOrder();
    m_classroom.FinishOrder();
}

void SeatOrders::Randomize()
{
    auto& seats = m_classroom.Seats();
    const auto end = std::stable_partition(seats.begin(), seats.end(),
        [](const auto& s) { return !s->firstName.isEmpty() || !s->lastName.isEmpty(); });
    // Shuffle needs a vector of its own, so the named seats are moved out of the front of the
    // list. Until they are moved back below, those places hold null pointers and nothing may walk
    // the seat list.
    std::vector<std::unique_ptr<ClassroomSeat>> named(std::make_move_iterator(seats.begin()),
        std::make_move_iterator(end));
    m_random.Shuffle(named);
    std::move(named.begin(), named.end(), seats.begin());
    m_classroom.SyncStudentNumbers();
    RenumberSortKeys();
    m_classroom.ReseatInNumberOrder();
    m_classroom.FinishOrder();
}

bool SeatOrders::GroupByAbility(const CGBSubject* subject, const std::function<int()>& askGroupSize)
{
    CGDoc& doc = m_classroom.Document();
    m_classroom.ForgetArrangement();
    std::vector<CGBStudentRecord*> ranking;
    std::unordered_map<const CGBStudentRecord*, float> average;
    for (const auto& student : doc.m_students) {
        average[student.get()] = OverallAverage(doc, subject, *student);
        ranking.push_back(student.get());
    }
    // Students with an average of 0 go behind the ranked ones in class order. They still get a
    // place in a group, but if nobody has an average there is nothing to rank by and the grouping
    // stops.
    const auto ranked = std::stable_partition(ranking.begin(), ranking.end(),
        [&average](const CGBStudentRecord* s) { return average.at(s) != 0; });
    if (ranked == ranking.begin()) {
        Tell(m_classroom, kNoAverages, Prompt::Icon::Information);
        return false;
    }
    std::stable_sort(ranking.begin(), ranked,
        [&average](const CGBStudentRecord* a, const CGBStudentRecord* b) { return average.at(a) > average.at(b); });

    // Asked only once a ranking exists. Neither an average nor the seat order has been written
    // yet, so an answer of 0 or less can still stop here.
    const int g = askGroupSize();
    if (g <= 0)
        return false;
    // Taken up, the grouping keeps the overall results it ranked by as the students' averages.
    bool averagesChanged = false;
    for (CGBStudentRecord* student : ranking) {
        // The comparison has to come before the assignment below, or no change would be noticed
        // and the document would not be marked modified.
        averagesChanged = averagesChanged || student->m_average != average.at(student);
        student->m_average = average.at(student);
    }
    if (averagesChanged)
        doc.SetModified(true, false);
    const int n = int(ranking.size());
    // Ten students in groups of 3 give 3 bands of 3: ranks 1-3, 4-6 and 7-9. Each of the 3 groups
    // gets one student from each band, and rank 10 is left over. With fewer students than g,
    // perBand is 0 and everyone is left over.
    const int perBand = n / g;
    // Band b holds the next perBand students of the ranking; each band is shuffled, and
    // group i takes student i of every band. The remainder follows in ranking order.
    std::vector<std::vector<CGBStudentRecord*>> bands(static_cast<std::size_t>(g));
    for (int b = 0; b < g; ++b) {
        bands[std::size_t(b)].assign(ranking.begin() + b * perBand, ranking.begin() + (b + 1) * perBand);
        m_random.Shuffle(bands[std::size_t(b)]);
    }
    std::vector<CGBStudentRecord*> order;
    // Writes the groups one after another, so that each run of g entries is one group. PlaceGroup
    // depends on this when it takes consecutive seats.
    for (int i = 0; i < perBand; ++i) {
        for (const auto& band : bands)
            order.push_back(band[std::size_t(i)]);
    }
    order.insert(order.end(), ranking.begin() + perBand * g, ranking.end());

    std::unordered_map<const CGBStudentRecord*, ClassroomSeat*> seatOf;
    for (const auto& seat : m_classroom.Seats()) {
        // Key 0 marks a seat that takes no part. Clearing all the keys first keeps the numbers of
        // an earlier order from letting an empty seat into the sort below.
        seat->sortKey = 0;
        if (seat->student)
            seatOf.emplace(seat->student, seat.get());
    }
    std::uint16_t key = 1;
    for (CGBStudentRecord* student : order) {
        if (const auto found = seatOf.find(student); found != seatOf.end())
            found->second->sortKey = key;
        // Counts on even for a student without a seat; the gap is harmless, since only the order
        // of the keys matters and SortSeats renumbers them.
        ++key;
    }
    SortSeats([](const ClassroomSeat& s) { return s.sortKey != 0; },
        [](const ClassroomSeat& a, const ClassroomSeat& b) { return a.sortKey < b.sortKey; });
    // A refused layout does not end the method: the list is already reordered, so the numbers
    // still have to be synced and the order finished. The result is only reported to the caller.
    const bool laidOut = LayOutGroups(g);
    m_classroom.SetGrid(false);
    m_classroom.SyncStudentNumbers();
    m_classroom.FinishOrder();
    return laidOut;
}

bool SeatOrders::FitBlocks(int groupSize, Blocks& blocks) const
{
    const ClassroomGeometry& geometry = m_classroom.Geometry();
    const int sw = geometry.SeatWidth();
    const int sh = geometry.SeatHeight();
    const QRect room = geometry.RoomRect();
    // Whole groups only; LayOutGroups puts the remaining seats along the left wall.
    const int groups = int(m_classroom.Seats().size()) / groupSize;
    bool first = true;
    bool rowAdded = false;
    bool rowRemoved = false;
    // Each pass tries one gap. With seats of 60 by 40, groups of 4 and gap 10, a block is 150 by
    // 110. A room of 600 by 400 holds 4 columns and 3 rows of them; for 5 groups the limits cut
    // that to 3 columns and 2 rows, which still has room for all 5.
    for (int gap = 10;;) {
        switch (groupSize) {
        case 2: blocks.width = sw + 2 * gap; blocks.height = 2 * sh + 3 * gap; break;
        case 3:
        case 4: blocks.width = 2 * sw + 3 * gap; blocks.height = 2 * sh + 3 * gap; break;
        default: blocks.width = 2 * sw + 3 * gap; blocks.height = 3 * sh + 5 * gap; break;
        }
        blocks.columns = room.width() / blocks.width;
        blocks.rows = room.height() / blocks.height;
        // The limits shape only the first try. A smaller gap starts from as many blocks as the
        // room holds.
        if (first) {
            const auto [rows, columns] = BlockLimits(groups);
            blocks.rows = std::min(blocks.rows, rows);
            blocks.columns = std::min(blocks.columns, columns);
            first = false;
        }
        for (;;) {
            // Grows in both directions at once until there are enough blocks: 2 rows by 3 columns
            // for 7 groups becomes 3 by 4.
            while (blocks.rows * blocks.columns < groups) {
                ++blocks.rows;
                ++blocks.columns;
            }
            const int totalHeight = blocks.rows * blocks.height;
            const int totalWidth = blocks.columns * blocks.width;
            const bool tooTall = room.height() < totalHeight;
            const bool tooWide = room.width() < totalWidth;
            // Too large both ways, so the next smaller gap is tried: 10, 8, 6, 4, then 2. At 2 the
            // checks below do not apply either, and the return gives false.
            if (tooTall && tooWide && gap > 2)
                break;
            // Trades a row for a column while there is width to spare, and the next check does the
            // reverse. The two flags allow only one direction for the whole call; otherwise the
            // same row could be removed and added back endlessly.
            if (tooTall && totalWidth < room.width() && !rowAdded) {
                --blocks.rows;
                ++blocks.columns;
                rowRemoved = true;
                continue;
            }
            if (tooWide && totalHeight < room.height() && !rowRemoved) {
                ++blocks.rows;
                --blocks.columns;
                rowAdded = true;
                continue;
            }
            return !(tooTall && tooWide);
        }
        gap -= 2;
    }
}

bool SeatOrders::LayOutGroups(int groupSize)
{
    if (groupSize < 2 || groupSize > 6) {
        Tell(m_classroom, kGroupSizeTooLarge, Prompt::Icon::Warning);
        return false;
    }
    Blocks blocks;
    if (!FitBlocks(groupSize, blocks)) {
        Tell(m_classroom, kGroupsDoNotFit, Prompt::Icon::Information);
        return false;
    }
    const ClassroomGeometry& geometry = m_classroom.Geometry();
    const QRect room = geometry.RoomRect();
    const int seats = int(m_classroom.Seats().size());
    const int groups = seats / groupSize;
    // Keeps the divisor below from being 0 when the room is narrower than one block and there is
    // no whole group.
    const int columns = std::max(blocks.columns, 1);
    const int x0 = (room.width() - blocks.width * blocks.columns) / 2 + room.left();
    const int y0 = (room.height() - blocks.height * blocks.rows) / 2 + room.top();
    // The 1-based seat number of the next seat to place. PlaceGroup advances it, so the loop for
    // the students left over goes on where the last group ended.
    int next = 1;
    // Fills the blocks row by row: with 3 columns, the fifth group (j = 4) stands in column 1 of
    // row 1.
    for (int j = 0; j < groups && next <= seats; ++j)
        PlaceGroup(next, groupSize, x0 + blocks.width * (j % columns), y0 + blocks.height * (j / columns));
    // The students left over stand at the left wall, the first of them highest.
    const int step = geometry.SeatHeight() + 5;
    const int bottom = room.top() + room.height();
    for (int left = seats - next + 1; next <= seats; ++next, --left) {
        ClassroomSeat& seat = *m_classroom.Seats()[std::size_t(next - 1)];
        // The corner lies `left` steps above the bottom. With a step of 45, a bottom of 600 and
        // two students left, the first goes to 510 and the last to 555.
        m_classroom.MoveSeat(seat, QPoint(room.left() + 5, bottom - step - (left - 1) * step));
        seat.seatNumber = std::uint16_t(next);
    }
    return true;
}

void SeatOrders::PlaceGroup(int& next, int groupSize, int x, int y)
{
    const ClassroomGeometry& geometry = m_classroom.Geometry();
    const int sw = geometry.SeatWidth();
    const int sh = geometry.SeatHeight();
    const int l = x + 10;
    const int r = x + sw + 20;
    // Centres a single seat over the pair below it: halfway between l and r, save for the rounding
    // of odd widths.
    const int m = x + sw - sw / 2 + 15;
    const int t = y + 10;
    const int t2 = y + sh + 20;
    const int t3 = y + 2 * sh + 30;
    std::vector<QPoint> places;
    switch (groupSize) {
    case 2: places = {{l, t}, {l, t2}}; break;
    case 3: places = {{m, t}, {l, t2}, {r, t2}}; break;
    case 4: places = {{l, t}, {r, t}, {l, t2}, {r, t2}}; break;
    case 5: places = {{m, t}, {l, t2}, {r, t2}, {l, t3}, {r, t3}}; break;
    default: places = {{l, t}, {r, t}, {l, t2}, {r, t2}, {l, t3}, {r, t3}}; break;
    }
    auto& seats = m_classroom.Seats();
    // The places are listed from left to right and top to bottom, and the seats take them in list
    // order.
    for (const QPoint& place : places) {
        if (std::size_t(next) > seats.size())
            return;
        ClassroomSeat& seat = *seats[std::size_t(next - 1)];
        m_classroom.MoveSeat(seat, place);
        seat.seatNumber = std::uint16_t(next++);
    }
}
