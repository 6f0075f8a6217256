/*
 * Holds the subjects and students of a class and tracks what a change to them means for the grades
 * and the window. Record edits enter through the Edited methods, which do nothing while the class
 * file is being read, and pass through SetModified to MarkModified, which sets the marker and
 * tells the observer. Separate counters tell apart changes to what is shown, edits, and changes
 * that make the cell data kept by the categories stale.
 */
#include "model/ClassRecords.h"

#include "model/CGBCategory.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/ClassObserver.h"

#include <algorithm>
#include <iterator>

namespace {

// The records of the classes destroyed while they are left to the end of the process.
struct LeftRecords {
    bool leave = false;
    std::vector<std::unique_ptr<CGBSubject>> subjects;
    std::vector<std::unique_ptr<CGBStudentRecord>> students;
};

// Never destroyed, so that what it holds stays reachable until the process ends.
LeftRecords& Left()
{
    static auto* left = new LeftRecords;
    return *left;
}

} // namespace

ClassRecords::ClassRecords() = default;

ClassRecords::~ClassRecords()
{
    LeftRecords& left = Left();
    if (!left.leave)
        return;
    // Only ownership moves here, so the records outlive this object without being freed one by
    // one.
    std::move(m_subjects.begin(), m_subjects.end(), std::back_inserter(left.subjects));
    std::move(m_students.begin(), m_students.end(), std::back_inserter(left.students));
}

void ClassRecords::LeaveRecordsAtExit()
{
    Left().leave = true;
}

void ClassRecords::RemoveSubject(std::size_t index)
{
    if (index >= m_subjects.size())
        return;
    // Compared before the erase, which frees the subject and would leave m_pCurrentSubject
    // dangling.
    const bool shown = m_subjects[index].get() == m_pCurrentSubject;
    m_subjects.erase(m_subjects.begin() + std::ptrdiff_t(index));
    m_subjectCount = std::int16_t(m_subjects.size());
    if (shown)
        m_pCurrentSubject = m_subjects.empty() ? nullptr : m_subjects.front().get();
}

void ClassRecords::RemoveSubjects()
{
    m_pCurrentSubject = nullptr;
    m_subjects.clear();
    m_subjectCount = 0;
}

void ClassRecords::ShowWithCharWidths(const GridCharWidths& widths)
{
    m_charWidths = widths;
    for (const auto& subject : m_subjects) {
        for (const auto& category : subject->m_categories)
            category->KeepMinimumWidth();
    }
}

void ClassRecords::SetModified(bool modified, bool invalidate)
{
    if (modified)
        ++m_edits;
    MarkModified(modified, invalidate);
}

void ClassRecords::GradesModified()
{
    MarkModified(true, false);
}

void ClassRecords::MarkModified(bool modified, bool invalidate)
{
    m_modified = modified;
    if (invalidate)
        InvalidateGrades();
    // Clearing the marker is neither counted as a change nor reported, but an invalidation asked
    // for has already taken place above.
    if (!modified)
        return;
    ++m_changes;
    Observer().ClassModified();
}

void ClassRecords::InvalidateGrades()
{
    ++m_scoreGeneration;
    ++m_edits;
    ClearGradesLatches();
}

void ClassRecords::ClearGradesLatches()
{
    for (const auto& subject : m_subjects) {
        if (subject)
            subject->m_gradesUpToDate = 0;
    }
}

void ClassRecords::RecordEdited(bool scores)
{
    if (!m_reading)
        SetModified(true, scores);
}

void ClassRecords::ScoreCellEdited()
{
    if (m_reading)
        return;
    // Cleared directly instead of through invalidate, which would also advance the score
    // generation and make the categories read all their cells afresh for one edit.
    ClearGradesLatches();
    SetModified(true, false);
}

void ClassRecords::SubjectGradesEdited(CGBSubject& subject)
{
    if (m_reading)
        return;
    subject.m_gradesUpToDate = 0;
    SetModified(true, false);
}

ClassObserver& ClassRecords::Observer() const
{
    static ClassObserver none;
    // While the class file is read even a registered observer is bypassed; callers never need a
    // null check.
    return m_observer && !m_reading ? *m_observer : none;
}

void ClassRecords::LinkStudents()
{
    for (const auto& student : m_students) {
        if (student)
            student->SetDocument(this);
    }
}
