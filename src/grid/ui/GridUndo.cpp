/*
 * Takes back the last grid change through the edit state that the changed records keep themselves.
 * Add has to come before a cell is written and Written after the last one, since Written notes the
 * edit count that Latest compares. An entry's record is used only while the class still has that
 * same record at that place.
 */
#include "grid/ui/GridUndo.h"

#include "document/CGDoc.h"
#include "grid/PaneKind.h"
#include "model/CGBAbstractCell.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "records/CGBAttendanceCategory.h"

#include <algorithm>

void GridUndo::End()
{
    for (const Entry& entry : m_entries) {
        if (CGBAbstractCell* record = Record(entry))
            record->EndEdit();
    }
    m_entries.clear();
    m_typing.reset();
}

void GridUndo::Add(const Place& place, CGBAbstractCell& record)
{
    const bool known = std::any_of(
        m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.place == place; });
    if (known)
        return;
    m_entries.push_back({place, &record});
    // Closes an edit left over from an earlier change, so that the new one starts from what the
    // cell holds now.
    record.EndEdit();
    record.BeginEdit();
}

void GridUndo::Written()
{
    if (m_doc)
        m_edits = m_doc->Edits();
}

bool GridUndo::Latest() const
{
    return m_doc && m_doc->Edits() == m_edits;
}

std::optional<GridUndo::Place> GridUndo::Shown() const
{
    if (!Latest())
        return std::nullopt;
    for (const Entry& entry : m_entries) {
        if (Record(entry))
            return entry.place;
    }
    return std::nullopt;
}

void GridUndo::TakeBack()
{
    // The next character typed starts a change of its own. The entries stay, so that a second Undo
    // reaches the same cells.
    m_typing.reset();
    for (const Entry& entry : m_entries) {
        if (CGBAbstractCell* record = Record(entry))
            record->CancelEdit();
    }
}

CGBAbstractCell* GridUndo::Record(const Entry& entry) const
{
    CGBAbstractCell* record = RecordAt(entry.place);
    return record == entry.record ? record : nullptr;
}

CGBAbstractCell* GridUndo::RecordAt(const Place& place) const
{
    if (!m_doc || place.cell < 1)
        return nullptr;
    // Cell numbers start at 1 and the lists at 0: cell 3 is index 2.
    const auto index = std::size_t(place.cell - 1);
    if (place.kind == PANE_KIND_NAME)
        return m_doc->m_students.Get(index);
    // The category may have been deleted since the change, so it must be found in the class before
    // the pointer is followed.
    if (!Holds(place.category))
        return nullptr;
    CGBCategory* category = place.category;
    return place.kind == PANE_KIND_ASSIGN ? category->m_headerCells.Get(index) : category->m_cells.Get(index);
}

// Compares addresses only, first with the categories of each subject and then with the attendance
// months, so a stale pointer can be passed in.
bool GridUndo::Holds(const CGBCategory* category) const
{
    if (!category)
        return false;
    for (const auto& subject : m_doc->m_subjects) {
        for (const auto& own : subject->m_categories) {
            if (own.get() == category)
                return true;
        }
    }
    return std::any_of(m_doc->m_attendanceMonths.begin(), m_doc->m_attendanceMonths.end(),
        [&](const auto& month) { return month.get() == category; });
}
