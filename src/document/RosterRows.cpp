#include "document/RosterRows.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "records/CGBAttendanceCategory.h"

#include <algorithm>

namespace {

constexpr int kStandardComments = 35;

} // namespace

void RosterRows::Append(CGDoc& doc, int count)
{
    const int position = doc.m_studentCount;
    if (count <= 0 || position + count > kMaxStudents)
        return;
    for (int i = 0; i < count; ++i) {
        auto student = std::make_unique<CGBStudentRecord>();
        student->m_commentFlags.assign(kStandardComments, 0);
        const std::size_t at = std::min(std::size_t(position + i), doc.m_students.size());
        doc.m_students.insert(doc.m_students.begin() + std::ptrdiff_t(at), std::move(student));
    }
    doc.m_studentCount = std::int16_t(position + count);
    // New records reach their class through it, as the records read from a file do.
    doc.LinkStudents();
    for (std::size_t row = 0; row < doc.m_students.size(); ++row) {
        if (doc.m_students[row])
            doc.m_students[row]->SetSeat(std::int16_t(row + 1));
    }
    for (const auto& subject : doc.m_subjects) {
        for (int k = 0; subject && k <= subject->m_categoryCount; ++k) {
            if (CGBCategory* category = subject->Category(k))
                category->InsertStudentRows(position, count);
        }
    }
    // A month keeps its marks with the students, not in cells: its rows follow the list.
    for (const auto& month : doc.m_attendanceMonths) {
        if (month)
            month->FitCodeWidth();
    }
}
