/*
 * Sorts by working out a list of old row numbers first and moving records and cells only once that
 * order is final. Sort refreshes the key values where needed, splits off rows without a key, sorts
 * the rest and asks RosterEditor whether the row lists match. ApplyStudentOrder then carries the
 * order out and has the grades calculated anew.
 */
#include "document/RosterSorter.h"

#include "document/CGDoc.h"
#include "document/RosterEditor.h"
#include "document/StudentRenumbering.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"

#include <algorithm>
#include <numeric>

namespace {

bool HasScores(const CGBSubject& subject)
{
    // Starts at 1 to pass over the "Summary", which holds results rather than assignments;
    // assignment columns count from 1 too.
    for (int k = 1; k <= subject.m_categoryCount; ++k) {
        const CGBCategory* category = subject.Category(k);
        for (int column = 1; category && column <= category->m_columnCount; ++column) {
            if (category->AssignmentHasScores(column))
                return true;
        }
    }
    return false;
}

} // namespace

bool RosterSorter::SortAll(Key key, CGBSubject& ranking)
{
    return Sort(key, 0, m_doc.m_studentCount, ranking);
}

bool RosterSorter::HasKey(Key key, const CGBStudentRecord* student) const
{
    if (!student)
        return false;
    switch (key) {
    case Key::Name:
        return !student->GetName().isEmpty();
    case Key::Id:
        return student->m_idValue != 0;
    case Key::Rank:
        return student->m_average != 0;
    }
    return false;
}

// Equal keys compare false both ways, so the stable sort leaves such students in their present
// order. Rank runs downwards, with 92 ahead of 85, while names ignore case.
bool RosterSorter::Before(Key key, const CGBStudentRecord& a, const CGBStudentRecord& b) const
{
    switch (key) {
    case Key::Name:
        return a.GetName().compare(b.GetName(), Qt::CaseInsensitive) < 0;
    case Key::Id:
        return a.m_idValue < b.m_idValue;
    case Key::Rank:
        return a.m_average > b.m_average;
    }
    return false;
}

bool RosterSorter::PrepareRanks(CGBSubject& ranking)
{
    // The old grades are dropped before calculating, and the overall result is then copied from
    // the summary into each record. This must precede the key tests in Sort, which read the
    // average from the record.
    m_doc.InvalidateGrades();
    m_doc.CalculateGrades(&ranking, false);
    if (!HasScores(ranking))
        return false;
    const int column = OverallColumn(m_doc, ranking);
    const CGBCategory* summary = ranking.Category(0);
    for (std::size_t row = 0; row < m_doc.m_students.size(); ++row) {
        CGBStudentRecord* student = m_doc.m_students[row].get();
        const CGBCellRecord* cell = summary ? summary->Cell(int(row), column) : nullptr;
        if (student && cell)
            student->SetAverageText(cell->m_text);
    }
    return true;
}

int RosterSorter::OverallColumn(const CGDoc& doc, const CGBSubject& subject)
{
    // The condition is the whole "or": either flag alone selects column 0.
    return subject.m_weighted || doc.m_standardsBased ? 0 : 1;
}

bool RosterSorter::Sort(Key key, int first, int last, CGBSubject& ranking)
{
    const int count = int(m_doc.m_students.size());
    first = std::max(first, 0);
    last = std::min(last, count);
    if (count == 0 || first >= last)
        return false;
    if (key == Key::Id) {
        // The ID sort looks at the first row of the class, even for a range.
        const CGBStudentRecord* top = m_doc.m_students.front().get();
        if (!top || TextToInt(top->GetIdNumber()) == 0)
            return false;
        // Refreshes the numeric IDs of the whole class, because HasKey and Before compare
        // m_idValue and not the ID text.
        for (auto& student : m_doc.m_students) {
            if (student)
                student->UpdateIdValue();
        }
    }
    if (key == Key::Rank && !PrepareRanks(ranking))
        return false;

    // Entry n names the old row that goes to new row n. Rows outside the range keep their own
    // number, so the list always covers the whole class.
    std::vector<int> oldRows(static_cast<std::size_t>(count));
    std::iota(oldRows.begin(), oldRows.end(), 0);
    const auto begin = oldRows.begin() + first;
    const auto end = oldRows.begin() + last;
    // With the names Cole, none and Adams in rows 0 to 2, this gives 0, 2, 1 and the sort below
    // gives 2, 0, 1. Empty slots have no key either, so Before never receives one.
    const auto keyed = std::stable_partition(begin, end,
        [&](int row) { return HasKey(key, m_doc.m_students[std::size_t(row)].get()); });
    if (keyed == begin)
        return false;
    std::stable_sort(begin, keyed, [&](int a, int b) {
        return Before(key, *m_doc.m_students[std::size_t(a)], *m_doc.m_students[std::size_t(b)]);
    });
    if (!RosterEditor::RowListsAreWhole(m_doc))
        return false;
    // Each row number occurs once, so an ascending list means nothing moves, and the class is not
    // marked modified for it.
    if (std::is_sorted(oldRows.begin(), oldRows.end()))
        return false;
    ApplyStudentOrder(oldRows);
    return true;
}

void RosterSorter::ApplyStudentOrder(const std::vector<int>& oldRows)
{
    std::vector<std::unique_ptr<CGBStudentRecord>> students;
    students.reserve(oldRows.size());
    // This is the same order seen from the old rows, with numbers from 1: oldRows 2, 0, 1 gives 2,
    // 3, 1, as old row 0 becomes number 2.
    std::vector<int> newNumberOfOld(oldRows.size());
    for (std::size_t n = 0; n < oldRows.size(); ++n) {
        // Moving empties the old slot, so each old row must occur exactly once in oldRows; a
        // repeated one would yield an empty record.
        students.push_back(std::move(m_doc.m_students[std::size_t(oldRows[n])]));
        newNumberOfOld[std::size_t(oldRows[n])] = int(n + 1);
    }
    m_doc.m_students = std::move(students);
    StudentRenumbering::Apply(m_doc, newNumberOfOld);
    // The attendance months keep their rows: a student's marks live in the student record.
    for (const auto& subject : m_doc.m_subjects) {
        for (int k = 0; subject && k <= subject->m_categoryCount; ++k) {
            if (CGBCategory* category = subject->Category(k))
                category->ReorderStudentRows(oldRows);
        }
    }
    m_doc.SetModified(true, true);
    m_doc.CalculateAllSubjects();
    m_doc.m_rebuildPanes = 1;
}
