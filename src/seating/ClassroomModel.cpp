/*
 * Builds the seats of a class from its stored arrangement, moves them about the room and writes
 * the result back to the document. InitSeats makes and places the seats; stored places from
 * another screen or font wait for EnsureLayout to put them on the grid. Corner changes go through
 * PlaceSeat, which renumbers the seat and keeps the cursor with the current one, while MoveSeat
 * first checks the room. The key moves share Step, which tries numbers until SelectSeatByNumber
 * finds a seat. Drops and orders end in Commit, which marks the class modified just when a stored
 * value changed.
 */
#include "seating/ClassroomModel.h"

#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "records/CGBSeatArrangement.h"
#include "seating/SeatScore.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

bool ProfileHidesScores(CGDoc& doc)
{
    // Without a profile the scores are shown.
    const Profile* profile = doc.Program().profile;
    return profile && profile->Int(ProfileKey::HideSeatScores) != 0;
}

// What the class file keeps of the current arrangement: each seat's numbers and place, the
// rows, columns and grid, and the screen and font the places were laid out on.
auto StoredSeating(const CGBSeatArrangement& arrangement, const ViewState& view)
{
    // The leading bool tells a missing position from a real one whose values are all zero, so that
    // filling an empty slot counts as a change.
    std::vector<std::tuple<bool, int, int, int, float, float>> positions;
    for (const auto& position : arrangement.m_positions) {
        if (position)
            positions.emplace_back(true, position->m_seatIndex, position->m_studentNumber, position->m_seatNumber,
                position->m_xFraction, position->m_yFraction);
        else
            positions.emplace_back(false, 0, 0, 0, 0.0f, 0.0f);
    }
    // The tuple holds copies, not references: SaveArrangement overwrites the same arrangement
    // afterwards and compares this snapshot with a second one.
    return std::tuple(std::move(positions), arrangement.m_rows, arrangement.m_columns, arrangement.m_gridOn,
        view.seatScreenWidth, view.seatScreenHeight, view.seatFontHeight);
}

} // namespace

// Makes no seats; the list stays empty until InitSeats. The hide-scores switch is read from the
// profile here, and ToggleHideScores later changes the model's own copy.
ClassroomModel::ClassroomModel(CGDoc& doc, const ClassroomScreen& screen)
    : m_doc(doc)
    , m_screen(screen)
    , m_hideScores(ProfileHidesScores(doc))
{
}

// ---- building

void ClassroomModel::InitSeats(const CGBSubject* subject)
{
    const CGBSeatArrangement& current = m_doc.m_seating;
    m_smallSeats = m_doc.m_view.smallSeats != 0;
    m_geometry = ClassroomGeometry(m_screen, m_smallSeats, current.m_rows, current.m_columns);
    m_gridOn = current.m_gridOn != 0;
    // m_currentSeat points at a seat that m_seats owns, so it is dropped before the list is
    // cleared.
    m_currentSeat = nullptr;
    m_seats.clear();
    // New seats show the summary.
    m_shownCategory = 0;
    m_title.clear();
    m_subtitle.clear();
    const std::size_t students = m_doc.m_students.size();
    for (std::size_t i = 0; i < students; ++i) {
        auto seat = std::make_unique<ClassroomSeat>();
        // Until a stored position says otherwise, seat i belongs to student i + 1: studentNumber
        // and sortKey count from 1, seatIndex from 0.
        seat->studentNumber = std::uint16_t(i + 1);
        seat->seatIndex = std::uint16_t(i);
        seat->sortKey = std::uint16_t(i + 1);
        m_seats.push_back(std::move(seat));
    }
    // A grid made below is made for this screen and font, so it is valid; just the branch with
    // stored places can clear the flag.
    m_layoutValid = true;
    if (current.m_positions.empty() && students > 0) {
        // No places stored: the students sit in list order on the grid. A class that never
        // had its seats reset gets the rows and columns that fit the room.
        if (current.m_columns == 0)
            FitGridToRoom(int(students));
        for (std::size_t i = 0; i < students; ++i) {
            // The student comes first, because ShowSummary leaves a seat without a student as it
            // is.
            m_seats[i]->SetStudent(m_doc.m_students[i].get());
            ShowSummary(subject, *m_seats[i]);
        }
        ArrangeInGrid();
    } else {
        // Stored positions beyond the number of students are ignored, and seats beyond the stored
        // positions stay empty for SeatNewcomers.
        const std::size_t n = std::min(current.m_positions.size(), m_seats.size());
        const QRect room = m_geometry.RoomRect();
        std::vector<std::pair<ClassroomSeat*, QPoint>> outside;
        for (std::size_t i = 0; i < n; ++i) {
            const CGBSeatPosition* position = current.m_positions[i].get();
            // A skipped position leaves its seat without a student. With 25 positions and 20
            // students, n is 20, and a position naming student 23 is passed over; SeatNewcomers
            // fills that seat later.
            if (!position || position->m_studentNumber < 1 || position->m_studentNumber > n)
                continue;
            ClassroomSeat& seat = *m_seats[i];
            seat.seatIndex = position->m_seatIndex;
            const SeatPixels pixels = position->ToPixels(room);
            // A refused seat waits until the loop has placed the others, since BringInside must
            // see which places are taken.
            if (MoveSeat(seat, QPoint(pixels.left, pixels.top)) == 0)
                outside.emplace_back(&seat, QPoint(pixels.left, pixels.top));
            seat.studentNumber = position->m_studentNumber;
            // The stored number replaces the one MoveSeat worked out from the corner. With the
            // grid off the two can differ, see DropSeat.
            seat.seatNumber = position->m_seatNumber;
            if (seat.studentNumber <= students) {
                seat.SetStudent(m_doc.m_students[seat.studentNumber - 1u].get());
                ShowSummary(subject, seat);
            }
        }
        // The seats from outside go before the newcomers, who then take the grid cells that are
        // left.
        for (const auto& [seat, corner] : outside)
            BringInside(*seat, corner);
        SeatNewcomers(subject);
        // A chart laid out on another screen or with another font goes on the grid afresh.
        m_layoutValid = m_doc.m_view.seatScreenWidth == m_screen.width && m_doc.m_view.seatScreenHeight == m_screen.height
            && m_doc.m_view.seatFontHeight == m_screen.fontHeight;
    }
    // From 0 the first number NextSeat tries is 1, so the lowest numbered seat becomes current.
    m_currentSeatNumber = 0;
    NextSeat(true);
}

void ClassroomModel::BringInside(ClassroomSeat& seat, QPoint corner)
{
    // A place stored for a larger room (or a larger font) comes back to the nearest place
    // inside; when a seat is there already, the first free grid cell.
    const QRect room = m_geometry.RoomRect();
    // The upper limits are the last corners SeatFitsAt accepts. On the default screen the room
    // runs from x 100 to 923 and a small seat is 76 wide, so a stored x of 900 becomes 923 - 76 =
    // 847.
    const QSize size = m_geometry.SeatSize();
    const QPoint inside(std::clamp(corner.x(), room.left(), std::max(room.left(), room.right() - size.width())),
        std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    const QRect place(inside, size);
    // The seat itself is left out, or its own present rectangle could block the place.
    const bool taken = std::any_of(m_seats.begin(), m_seats.end(),
        [&](const auto& other) { return other.get() != &seat && SeatRect(*other).intersects(place); });
    if (!taken && MoveSeat(seat, inside) != 0)
        return;
    // With no free cell either, the seat keeps the corner it has.
    if (const auto cell = FreeGridCell())
        MoveSeat(seat, *cell);
}

void ClassroomModel::SeatNewcomers(const CGBSubject* subject)
{
    // Students that no stored position names (added since the chart was stored) take the
    // empty seats, each on the first free grid cell, so that every student is on the chart.
    std::vector<bool> seated(m_doc.m_students.size(), false);
    // First mark the students who have a seat, by their 1-based number; the second loop then hands
    // the unmarked ones to the empty seats in class list order.
    for (const auto& seat : m_seats) {
        if (seat->student && seat->studentNumber >= 1 && seat->studentNumber <= seated.size())
            seated[seat->studentNumber - 1u] = true;
    }
    std::size_t next = 0;
    for (const auto& seat : m_seats) {
        if (seat->student)
            continue;
        // The search goes on from the last newcomer, as the students before it are already marked.
        while (next < seated.size() && seated[next])
            ++next;
        if (next == seated.size())
            return;
        seated[next] = true;
        seat->studentNumber = std::uint16_t(next + 1);
        seat->SetStudent(m_doc.m_students[next].get());
        ShowSummary(subject, *seat);
        // When the grid is full the student still gets the seat, which stays at its present
        // corner.
        if (const auto cell = FreeGridCell())
            MoveSeat(*seat, *cell);
    }
}

std::optional<QPoint> ClassroomModel::FreeGridCell() const
{
    const QPoint origin = m_geometry.GridOrigin();
    // An arrangement stored with no rows or columns still offers one cell.
    const int rows = std::max(m_geometry.Rows(), 1);
    const int columns = std::max(m_geometry.Columns(), 1);
    // The front row first, left to right, as the seat numbers run.
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            const QPoint corner = origin + QPoint(column * m_geometry.CellWidth(), row * m_geometry.CellHeight());
            const QRect place(corner, m_geometry.SeatSize());
            // Overlap is tested rather than equal corners, because with the grid off a seat may
            // stand across two cells. Empty seats and the seat about to move count too, at their
            // present corners.
            const bool taken = std::any_of(
                m_seats.begin(), m_seats.end(), [&](const auto& seat) { return SeatRect(*seat).intersects(place); });
            if (!taken && m_geometry.SeatFitsAt(corner))
                return corner;
        }
    }
    return std::nullopt;
}

void ClassroomModel::FitGridToRoom(int seats)
{
    // Needs at least one seat, since the clamp's upper limit must not fall below 1; InitSeats
    // checks that. With 9 columns fitting and 25 seats, the rows are (25 + 8) / 9 = 3, rounded up.
    const int columns = std::clamp(m_geometry.GridColumns(), 1, seats);
    m_geometry.SetRowsAndColumns((seats + columns - 1) / columns, columns);
}

bool ClassroomModel::EnsureLayout()
{
    // The flag is set again below, so repeated calls arrange the seats once per InitSeats and do
    // not undo later moves.
    if (m_layoutValid)
        return false;
    ArrangeInGrid();
    m_layoutValid = true;
    m_currentSeatNumber = 0;
    NextSeat(true);
    return true;
}

void ClassroomModel::ArrangeInGrid()
{
    const int n = int(m_seats.size());
    const int columns = std::max(m_geometry.Columns(), 1);
    // A class grown past its rows gets the rows it needs, fitted to the room like the others.
    const int rows = (n + columns - 1) / columns;
    // The grid grows but does not shrink here: an arrangement with spare rows keeps them. The
    // origin is read afterwards because the new size moves it.
    if (rows > m_geometry.Rows())
        m_geometry.SetRowsAndColumns(rows, columns);
    const QPoint origin = m_geometry.GridOrigin();
    for (int k = 1; k <= n; ++k) {
        // Seats in the same column are a multiple of the column count apart in the list, so their
        // rows differ and no two seats share a cell. With 18 seats in 9 columns, seat 10 lands one
        // row above seat 1.
        const QPoint corner(origin.x() + m_geometry.CellWidth() * ((k - 1) % columns),
            origin.y() + m_geometry.CellHeight() * ((n - k) / columns));
        MoveSeat(*m_seats[std::size_t(k - 1)], corner);
    }
}

// ---- seats and places

ClassroomSeat* ClassroomModel::SeatOfStudent(const CGBStudentRecord* student) const
{
    // Null finds the first seat without a student.
    for (const auto& seat : m_seats) {
        if (seat->student == student)
            return seat.get();
    }
    return nullptr;
}

int ClassroomModel::MoveSeat(ClassroomSeat& seat, QPoint corner)
{
    // A refused move changes neither the corner nor the number of the seat.
    if (!m_geometry.SeatFitsAt(corner))
        return 0;
    PlaceSeat(seat, corner);
    return seat.seatNumber;
}

void ClassroomModel::PlaceSeat(ClassroomSeat& seat, QPoint corner)
{
    // Nothing is checked against the room here; callers with an untested corner use MoveSeat.
    seat.corner = corner;
    seat.seatNumber = std::uint16_t(m_geometry.SeatNumberAt(corner));
    // The cursor follows the current seat, so that the next key starts from its new place.
    if (&seat == m_currentSeat)
        m_currentSeatNumber = seat.seatNumber;
}

// ---- the current seat and the keys

ClassroomSeat* ClassroomModel::SelectSeatByNumber(int number, bool highlight)
{
    // Set before the search, so the cursor stands on the number even when no seat has it.
    m_currentSeatNumber = number;
    ClassroomSeat* found = nullptr;
    for (auto it = m_seats.rbegin(); it != m_seats.rend() && !found; ++it) {
        if ((*it)->seatNumber == number)
            found = it->get();
    }
    if (!found)
        return nullptr;
    // Without highlight the mark stays on the old seat, although the current seat changes.
    if (m_currentSeat && highlight)
        m_currentSeat->highlighted = false;
    m_currentSeat = found;
    if (highlight)
        found->highlighted = true;
    // The student's place counts from 1, the document's current student from 0. An empty seat
    // leaves the document's choice alone.
    if (found->student)
        m_doc.m_currentStudent = std::int16_t(found->student->m_seat - 1);
    return found;
}

// Applies the given numbering rule until a seat turns up. The limit of one try more than there are
// positions ends the search on a chart with no seat to find; the cursor then rests on the last
// number tried.
void ClassroomModel::Step(int (ClassroomModel::*next)(int) const, bool highlight)
{
    const int positions = m_geometry.Positions();
    int number = m_currentSeatNumber;
    for (int tries = 0; tries <= positions; ++tries) {
        number = (this->*next)(number);
        if (SelectSeatByNumber(number, highlight))
            return;
    }
}

int ClassroomModel::NextNumber(int n) const
{
    return n == m_geometry.Positions() ? 1 : n + 1;
}

int ClassroomModel::PreviousNumber(int n) const
{
    // From 1 the numbers pass through 0 and -1 before they wrap. With 30 positions, the 31 tries
    // of Step run 0, -1, 30 and on down to 2.
    return n == -1 ? m_geometry.Positions() : n - 1;
}

int ClassroomModel::UpNumber(int n) const
{
    // With 5 columns and 4 rows, m is 15: from 7 Up goes to 12, from 17 to 3, and from 20, the
    // last column, round to 1.
    const int c = m_geometry.GridColumns();
    const int m = c * (m_geometry.GridRows() - 1);
    // The top row's numbers lie above M; from there Up goes to the bottom of the next column.
    const int o = n > m ? n - m : 0;
    if (o == c)
        return 1;
    return o != 0 ? o + 1 : n + c;
}

int ClassroomModel::DownNumber(int n) const
{
    // The mirror of UpNumber, but it too moves one column on at the edge. With 5 columns and 4
    // rows, 12 goes to 7, 3 to 19 and 5 to 16, so Up from 17 to 3 and then Down does not come back
    // to 17.
    const int c = m_geometry.GridColumns();
    const int m = c * (m_geometry.GridRows() - 1);
    if (n < c)
        return n + m + 1;
    if (n == c)
        return m + 1;
    return n - c;
}

void ClassroomModel::NextSeat(bool highlight)
{
    Step(&ClassroomModel::NextNumber, highlight);
}

void ClassroomModel::PreviousSeat(bool highlight)
{
    Step(m_gridOn ? &ClassroomModel::PreviousNumber : &ClassroomModel::NextNumber, highlight);
}

void ClassroomModel::SeatUp(bool highlight)
{
    // A room of one grid row has no row above: Up moves on as Tab does.
    const bool oneRow = m_geometry.GridRows() <= 1;
    Step(m_gridOn && !oneRow ? &ClassroomModel::UpNumber : &ClassroomModel::NextNumber, highlight);
}

void ClassroomModel::SeatDown(bool highlight)
{
    const bool oneRow = m_geometry.GridRows() <= 1;
    Step(m_gridOn && !oneRow ? &ClassroomModel::DownNumber : &ClassroomModel::NextNumber, highlight);
}

// ---- dragging

ClassroomSeat* ClassroomModel::SeatMeeting(const QRect& rect, const ClassroomSeat* except) const
{
    for (const auto& seat : m_seats) {
        if (seat.get() != except && SeatRect(*seat).intersects(rect))
            return seat.get();
    }
    return nullptr;
}

void ClassroomModel::DropSeat(ClassroomSeat& seat, const QRect& dropped, QPoint dropPoint)
{
    if (ClassroomSeat* target = SeatMeeting(dropped, &seat)) {
        // Kept because the first PlaceSeat overwrites it. Both corners already belong to seats, so
        // PlaceSeat is used and neither half of the exchange can be refused.
        const QPoint old = seat.corner;
        PlaceSeat(seat, target->corner);
        PlaceSeat(*target, old);
        seat.highlighted = true;
        target->highlighted = false;
        // PlaceSeat has just numbered both seats by their new corners. Exchanging those numbers
        // gives each seat the number that belongs to its old corner.
        if (!m_gridOn)
            std::swap(seat.seatNumber, target->seatNumber);
    } else if (m_gridOn) {
        SnapSeatToGrid(dropPoint, seat);
    } else {
        MoveSeat(seat, dropped.topLeft());
    }
    // Runs even when the drop was refused; Commit itself finds out whether anything stored has
    // changed.
    Commit();
}

bool ClassroomModel::SnapSeatToGrid(QPoint point, ClassroomSeat& seat)
{
    const QPoint origin = m_geometry.GridOrigin();
    auto cellStart = [](int at, int start, int size) {
        // Rounds down to a cell start. With a start of 100 and cells of 86, 200 gives index 1 and
        // 186. A point before the grid has a negative index and gets one cell added, so 60 gives
        // 100, the first cell.
        const double index = std::floor(double(at - start) / size);
        const int cell = int(index) * size + start;
        return index < 0 ? cell + size : cell;
    };
    const QPoint cell(cellStart(point.x(), origin.x(), m_geometry.CellWidth()),
        cellStart(point.y(), origin.y(), m_geometry.CellHeight()));
    // A cell is taken when a seat covers the point one pixel in from its corner. The dragged seat
    // is not left out, so a drop inside the cell it already fills moves nothing.
    const QPoint probe = cell + QPoint(1, 1);
    for (const auto& other : m_seats) {
        if (SeatRect(*other).contains(probe))
            return false;
    }
    return MoveSeat(seat, cell) != 0;
}

// ---- arrangements

SeatPlacement ClassroomModel::PlacementOf(const ClassroomSeat& seat) const
{
    // The corner is in pixels, so callers hand over the room rectangle with it; the arrangement
    // keeps fractions.
    return {seat.seatIndex, seat.studentNumber, seat.seatNumber, seat.corner};
}

bool ClassroomModel::SaveArrangement()
{
    CGBSeatArrangement& current = m_doc.m_seating;
    // Taken before the first write, since the loop below changes the arrangement in place.
    const auto before = StoredSeating(current, m_doc.m_view);
    const QRect room = m_geometry.RoomRect();
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        current.UpdateSeatPosition(PlacementOf(*m_seats[i]), int(i), room);
    // These come from the geometry, as ArrangeInGrid may have added rows since the arrangement was
    // read.
    current.m_rows = std::uint16_t(m_geometry.Rows());
    current.m_columns = std::uint16_t(m_geometry.Columns());
    current.m_gridOn = m_gridOn ? 1 : 0;
    // The places are kept for the screen and font they were laid out on.
    m_doc.m_view.seatScreenWidth = m_screen.width;
    m_doc.m_view.seatScreenHeight = m_screen.height;
    m_doc.m_view.seatFontHeight = m_screen.fontHeight;
    // Screen and font are part of the comparison, so storing the same places for another screen
    // counts as a change.
    return StoredSeating(current, m_doc.m_view) != before;
}

void ClassroomModel::AddArrangement(const QString& name)
{
    auto arrangement = std::make_unique<CGBSeatArrangement>(std::uint16_t(m_geometry.Rows()),
        std::uint16_t(m_geometry.Columns()), m_gridOn ? 1 : 0, m_smallSeats ? 1 : 0);
    const QRect room = m_geometry.RoomRect();
    for (const auto& seat : m_seats)
        arrangement->AddSeatPosition(PlacementOf(*seat), room);
    // The new arrangement does not become the recalled one: m_arrangementIndex stays as it was.
    arrangement->m_name = name;
    m_doc.m_seatArrangements.push_back(std::move(arrangement));
    // The new arrangement is part of the class file: saving must not be skipped.
    m_doc.SetModified(true, false);
}

bool ClassroomModel::CanDeleteArrangement() const
{
    // The list belongs to the document and can shrink meanwhile, so the index is checked against
    // its present size.
    return m_arrangementIndex >= 0 && std::size_t(m_arrangementIndex) < m_doc.m_seatArrangements.size();
}

bool ClassroomModel::DeleteArrangement()
{
    if (!CanDeleteArrangement())
        return false;
    auto& saved = m_doc.m_seatArrangements;
    saved.erase(saved.begin() + m_arrangementIndex);
    // The later arrangements have moved down one, so the old index would now name a different one,
    // and a second delete would remove it.
    m_arrangementIndex = -1;
    // The result is not needed: the list has lost an entry, so the class is marked modified in any
    // case.
    SaveArrangement();
    m_doc.SetModified(true, true);
    return true;
}

void ClassroomModel::SelectArrangement(int index)
{
    const auto& saved = m_doc.m_seatArrangements;
    if (index < 0 || std::size_t(index) >= saved.size())
        return;
    const CGBSeatArrangement& arrangement = *saved[std::size_t(index)];
    m_geometry.SetRowsAndColumns(arrangement.m_rows, arrangement.m_columns);
    m_gridOn = arrangement.m_gridOn != 0;
    const QRect room = m_geometry.RoomRect();
    for (const auto& position : arrangement.m_positions) {
        if (!position)
            continue;
        // Seats are matched by seatIndex, not by list position, because an order may have
        // rearranged the list. The search runs from the back, and a seat that no position names
        // stays where it is.
        auto seat = std::find_if(m_seats.rbegin(), m_seats.rend(),
            [&](const auto& s) { return s->seatIndex == position->m_seatIndex; });
        if (seat == m_seats.rend())
            continue;
        (*seat)->seatNumber = position->m_seatNumber;
        // The fractions are scaled to the present room. MoveSeat then renumbers the seat, so the
        // stored number set above lasts only when the place is refused.
        const SeatPixels pixels = position->ToPixels(room);
        MoveSeat(**seat, QPoint(pixels.left, pixels.top));
    }
    m_arrangementIndex = index;
    // Puts the cursor back before position 1, so that Tab tries that number first.
    SelectSeatByNumber(0, true);
    if (SaveArrangement())
        m_doc.SetModified(true, true);
}

// ---- values on the seats

void ClassroomModel::ShowSummary(const CGBSubject* subject, ClassroomSeat& seat) const
{
    if (seat.student)
        SeatScore::SummaryTexts(m_doc, subject, *seat.student, seat.scoreText, seat.gradeText);
    // Drops the cell of an assignment shown earlier, which the summary has no use for.
    seat.cell = nullptr;
}

void ClassroomModel::ShowAssignment(CGBSubject* subject, int category, int column)
{
    // Category 0 stands for the summary in m_shownCategory, so it cannot be shown as an
    // assignment.
    if (column < 0 || category <= 0)
        return;
    SetTitles(subject, category, column);
    // Both are set before the loop, because RefreshSeatValue reads them to choose what to show.
    m_shownCategory = category;
    m_shownColumn = column;
    for (const auto& seat : m_seats)
        RefreshSeatValue(subject, *seat);
}

void ClassroomModel::RefreshSeatValue(CGBSubject* subject, ClassroomSeat& seat) const
{
    if (m_shownCategory == 0)
        ShowSummary(subject, seat);
    else if (seat.student && SeatScore::AssignmentText(
                 m_doc, subject, *seat.student, m_shownCategory, m_shownColumn, seat.scoreText, seat.cell))
        seat.gradeText.clear(); // the summary's letter would stand beside the score being edited
}

void ClassroomModel::SetTitles(const CGBSubject* subject, int category, int column)
{
    // The titles keep their old text when there is no such category.
    if (!subject || std::size_t(category) >= subject->m_categories.size())
        return;
    const CGBCategory& shown = *subject->m_categories[std::size_t(category)];
    const CGBAssignRecord* record = shown.AssignRecord(column);
    const CGBCellRecord* id = shown.HeaderCell(0, column);
    const CGBCellRecord* maximum = shown.HeaderCell(1, column);
    // The description comes first, then the text of header row 0, then an empty title.
    m_title = record && !record->m_description.isEmpty() ? record->m_description : id ? id->m_text : QString();
    m_subtitle = maximum ? maximum->m_text : QString();
}

void ClassroomModel::ShowSeatSummaries(const CGBSubject* subject)
{
    m_title.clear();
    m_subtitle.clear();
    // Without this RefreshSeatValue would bring the assignment's scores back. The column may stay,
    // as it is read only while a category is shown.
    m_shownCategory = 0;
    for (const auto& seat : m_seats)
        ShowSummary(subject, *seat);
}

void ClassroomModel::RefreshSeatNames(CGBSubject* subject)
{
    for (const auto& seat : m_seats) {
        seat->SetStudent(nullptr);
        // Keeps the kind of value on show, summary or assignment.
        RefreshSeatValue(subject, *seat);
    }
}

// ---- used by the seat orders

void ClassroomModel::SyncStudentNumbers()
{
    // The stored positions carry studentNumber, and InitSeats looks the student up by it, so after
    // the class list is reordered this must run before the seats are saved.
    for (const auto& seat : m_seats) {
        if (seat->student)
            seat->studentNumber = std::uint16_t(seat->student->m_seat);
    }
}

void ClassroomModel::ReseatInNumberOrder()
{
    if (m_currentSeat)
        m_currentSeat->highlighted = false;
    m_currentSeatNumber = 0;
    std::vector<const ClassroomSeat*> byNumber;
    for (const auto& seat : m_seats)
        byNumber.push_back(seat.get());
    // Seats with equal numbers keep their list order, so the result is the same each time.
    std::stable_sort(byNumber.begin(), byNumber.end(),
        [](const ClassroomSeat* a, const ClassroomSeat* b) { return a->seatNumber < b->seatNumber; });
    // The corners are copied out first, since PlaceSeat changes corners and numbers while they are
    // handed out. If the list holds seats numbered 7, 3 and 5, the first goes to the place of 3,
    // the second to that of 5 and the third to that of 7.
    std::vector<QPoint> places;
    for (const ClassroomSeat* seat : byNumber)
        places.push_back(seat->corner);
    for (std::size_t k = 0; k < m_seats.size(); ++k)
        PlaceSeat(*m_seats[k], places[k]);
}

void ClassroomModel::FinishOrder()
{
    // Cleared again, because PlaceSeat may have taken the cursor along with the current seat
    // during the reseating.
    m_currentSeatNumber = 0;
    NextSeat(true);
    // The seats no longer match the recalled arrangement, so DeleteArrangement must not act on it.
    m_arrangementIndex = -1;
    Commit();
}

void ClassroomModel::Commit()
{
    // The seats are written in any case; only the modified mark depends on the result.
    if (SaveArrangement())
        m_doc.SetModified(true, false);
}
