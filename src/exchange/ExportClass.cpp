/*
 * Gathers what the exports need from a document and answers their questions about rows and summary
 * cells. Names, counts and flags are copied when the view is made, while students, subjects and
 * attendance months stay pointers into the document. A view is therefore best made afresh for an
 * export, since its copied counts do not follow later changes.
 */
#include "exchange/ExportClass.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "records/CGBAttendanceCategory.h"

#include <algorithm>

ExportClass ExportClass::Of(CGDoc& doc, const CGBSubject* subject)
{
    ExportClass view;
    view.className = doc.m_info.className;
    view.period = doc.m_info.period;
    view.sectionId = doc.m_info.sectionId;
    view.termName = doc.m_info.termName;
    // A negative count becomes 0, so loops over the rows simply do not run.
    view.studentRows = std::max<int>(doc.m_studentCount, 0);
    view.students = &doc.m_students;
    view.subjects = &doc.m_subjects;
    view.currentSubject = subject;
    view.attendanceMonths = &doc.m_attendanceMonths;
    view.previousTermCount = std::max(doc.m_previousTermCount, 0);
    view.hasPreviousTerms = doc.m_hasPreviousTerms != 0;
    view.standardsBased = doc.m_standardsBased;
    view.today = doc.Program().TodayLongDate();
    view.prompt = doc.Program().prompt;
    return view;
}

const CGBStudentRecord* ExportClass::Student(int row) const
{
    // The limit is the length of the list, not studentRows; a row beyond it gives null, which
    // callers have to expect.
    if (row < 0 || row >= StudentRecords())
        return nullptr;
    return (*students)[std::size_t(row)];
}

int ExportClass::StudentRecords() const
{
    return students ? int(students->size()) : 0;
}

bool ExportClass::InUse(int row) const
{
    const CGBStudentRecord* student = Student(row);
    // An ID number alone is enough, so a student without a name still counts.
    return student && (student->m_nameLength != 0 || !student->m_idNumber.isEmpty());
}

const CGBCategory* ExportClass::Summary(const CGBSubject& subject)
{
    return subject.Category(0);
}

namespace {

// The accessors below return references, so the empty list they fall back on has to outlive each
// call.
const OwnedList<CGBCellRecord> kNoCells;

} // namespace

const OwnedList<CGBCellRecord>& ExportClass::SummaryCells(const CGBSubject& subject)
{
    const CGBCategory* summary = Summary(subject);
    return summary ? summary->m_cells : kNoCells;
}

const OwnedList<CGBCellRecord>& ExportClass::SummaryTermCells(const CGBSubject& subject)
{
    const CGBCategory* summary = Summary(subject);
    return summary ? summary->m_termCells : kNoCells;
}

int ExportClass::SummaryColumns(const CGBSubject& subject) const
{
    return CGBSubject::SummaryColumns(subject.m_categoryCount, standardsBased, subject.m_weighted != 0);
}

int ExportClass::TermCellsPerRow() const
{
    // The added 1 is the combined result: two earlier periods make 3 results, so 6 cells as
    // percent and letter, or 3 in a standards-based class.
    return (previousTermCount + 1) * (standardsBased ? 1 : 2);
}
