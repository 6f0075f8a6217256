/*
 * Carries the student numbers kept in the seating plans over to a changed list. Inserted and
 * Removed each build a map from old to new places, and Apply takes such a map. Apply also sets
 * each seat from the row a student now stands in, so the list must have its new order before the
 * call.
 */
#include "document/StudentRenumbering.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "records/CGBSeatArrangement.h"
#include "records/CGBSeatPosition.h"

namespace {

void Renumber(CGBSeatArrangement& arrangement, const std::vector<int>& newNumberOfOld)
{
    for (auto& position : arrangement.m_positions) {
        if (!position || position->m_studentNumber < 1 || position->m_studentNumber > newNumberOfOld.size())
            continue;
        position->m_studentNumber = std::uint16_t(newNumberOfOld[position->m_studentNumber - 1u]);
    }
}

} // namespace

void StudentRenumbering::Apply(CGDoc& doc, const std::vector<int>& newNumberOfOld)
{
    for (std::size_t row = 0; row < doc.m_students.size(); ++row) {
        if (doc.m_students[row])
            doc.m_students[row]->SetSeat(std::int16_t(row + 1));
    }
    Renumber(doc.m_seating, newNumberOfOld);
    for (auto& arrangement : doc.m_seatArrangements) {
        if (arrangement)
            Renumber(*arrangement, newNumberOfOld);
    }
}

std::vector<int> StudentRenumbering::Inserted(int oldCount, int row, int count)
{
    std::vector<int> map;
    // With 3 students and 2 rows inserted before row 1, the map is {1, 4, 5}.
    for (int old = 0; old < oldCount; ++old)
        map.push_back(old < row ? old + 1 : old + 1 + count);
    return map;
}

std::vector<int> StudentRenumbering::Removed(int oldCount, int row)
{
    std::vector<int> map;
    // Removing row 1 of 3 gives {1, 0, 2}: later students move up one, so their old 0-based row is
    // their new 1-based place.
    for (int old = 0; old < oldCount; ++old)
        map.push_back(old < row ? old + 1 : old == row ? 0 : old);
    return map;
}
