/*
 * Edits the list of students and everything that runs parallel to it. Inserting and deleting first
 * check with RowListsAreWhole that the lists match, then change the records and the student count,
 * have StudentRenumbering follow, and give each category the same row edit through ForEachRowList.
 * Changed comes last, because it calculates grades from the finished rows.
 */
#include "document/RosterEditor.h"

#include "document/CGDoc.h"
#include "document/StudentRenumbering.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "records/CGBAttendanceCategory.h"

#include <iterator>

namespace {


Prompt::Answer Ask(CGDoc& doc, const QString& text, Prompt::Icon icon, Prompt::Buttons buttons)
{
    Prompt* prompt = doc.Program().prompt;
    // Without a prompt each question counts as answered with Yes: OfferEmptyRow then returns the
    // first empty row, and DeleteStudent calls the web deleter it was given.
    return prompt ? prompt->Ask(ProgramName::kTitle, text, icon, buttons) : Prompt::Answer::Yes;
}

void Tell(CGDoc& doc, const QString& text)
{
    Ask(doc, text, Prompt::Icon::Warning, Prompt::Buttons::Ok);
}

} // namespace

void RosterEditor::ForEachRowList(CGDoc& doc, const std::function<void(CGBCategory&)>& visit)
{
    for (const auto& subject : doc.m_subjects) {
        if (!subject)
            continue;
        // The bound is inclusive because index 0 is the "Summary", which m_categoryCount leaves
        // out: a count of 2 visits 0, 1 and 2.
        for (int k = 0; k <= subject->m_categoryCount; ++k) {
            if (CGBCategory* category = subject->Category(k))
                visit(*category);
        }
    }
    for (const auto& month : doc.m_attendanceMonths) {
        if (month)
            visit(*month);
    }
}

bool RosterEditor::RowListsAreWhole(CGDoc& doc)
{
    QString broken;
    ForEachRowList(doc, [&](CGBCategory& category) {
        if (broken.isEmpty() && (!category.RowsAreWhole() || category.m_rowCount != doc.m_studentCount))
            broken = category.m_name;
    });
    // The records are counted as well as the score rows. If only they disagree with
    // m_studentCount, the message has no category to name.
    if (broken.isEmpty() && doc.m_students.size() == std::size_t(doc.m_studentCount))
        return true;
    Tell(doc, QStringLiteral("The student rows cannot be changed: the scores of \"%1\" do not match the list of students.")
             .arg(broken));
    return false;
}

bool RosterEditor::RowExists(int row) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index. An empty slot
    // counts as no row, so callers may use the record directly.
    return row >= 0 && std::size_t(row) < m_doc.m_students.size() && m_doc.m_students[std::size_t(row)];
}

void RosterEditor::Changed(CGBSubject& shown)
{
    m_doc.SetModified(true, true);
    m_doc.m_rebuildPanes = 1;
    m_doc.CalculateGrades(&shown, true);
}

int RosterEditor::OfferEmptyRow()
{
    for (std::size_t row = 0; row < m_doc.m_students.size(); ++row) {
        const CGBStudentRecord* student = m_doc.m_students[row].get();
        if (!student || !student->GetName().isEmpty() || !student->GetIdNumber().isEmpty())
            continue;
        // Only the first empty row is offered; a No ends the search instead of moving on to the
        // next one.
        const auto answer = Ask(m_doc, QStringLiteral("Your gradebook has empty student rows. Do you want to add a student in an empty row?"),
            Prompt::Icon::Question, Prompt::Buttons::YesNo);
        return answer == Prompt::Answer::Yes ? int(row) : -1;
    }
    return -1;
}

bool RosterEditor::InsertStudents(int position, int count, CGBSubject& shown)
{
    // The student count is a 16-bit number, so 32760 students plus 8 is refused. Testing count
    // against kMaxAdded first keeps the sum itself small.
    if (position < 0 || position > m_doc.m_studentCount || count < 1 || count > kMaxAdded
        || m_doc.m_studentCount + count > 0x7FFF)
        return false;
    if (!RowListsAreWhole(m_doc))
        return false;
    const int oldCount = m_doc.m_studentCount;
    auto at = m_doc.m_students.begin() + position;
    // An insertion invalidates iterators, so each step goes on from the one insert returns.
    // Position 3 with a count of 2 makes records numbered 4 and 5, in that order.
    for (int i = 0; i < count; ++i)
        at = std::next(m_doc.m_students.insert(at, CGDoc::NewStudentRecord(position + i + 1)));
    m_doc.m_studentCount = std::int16_t(oldCount + count);
    m_doc.m_currentStudent = std::int16_t(position);
    m_doc.LinkStudents();
    // The renumbering is worked out from the count before the insertion, which is why oldCount was
    // saved.
    StudentRenumbering::Apply(m_doc, StudentRenumbering::Inserted(oldCount, position, count));
    ForEachRowList(m_doc, [&](CGBCategory& category) { category.InsertStudentRows(position, count); });
    Changed(shown);
    return true;
}

bool RosterEditor::DeleteStudent(int row, const WebInfoDeleter& deleteWebInfo, CGBSubject& shown)
{
    if (!RowExists(row) || !RowListsAreWhole(m_doc))
        return false;
    const int oldCount = m_doc.m_studentCount;
    // The record is moved out before its slot is erased, since the question needs its name and the
    // deleter needs the record itself.
    auto removed = std::move(m_doc.m_students[std::size_t(row)]);
    m_doc.m_students.erase(m_doc.m_students.begin() + row);
    m_doc.m_studentCount = std::int16_t(oldCount - 1);
    const QString name = NameFirstLast(removed->NameUnmarked());
    const auto answer = Ask(m_doc, QStringLiteral("Do you wish to delete all web information uploaded for %1?").arg(name),
        Prompt::Icon::Warning, Prompt::Buttons::YesNo);
    // The answer decides only about the web information; the row is removed after a No as well.
    if (answer == Prompt::Answer::Yes && deleteWebInfo)
        deleteWebInfo(*removed);
    StudentRenumbering::Apply(m_doc, StudentRenumbering::Removed(oldCount, row));
    ForEachRowList(m_doc, [&](CGBCategory& category) { category.DeleteStudentRows(row, 1); });
    // Deleting the last of 20 rows while it is current moves the selection from 19 to 18. When no
    // student is left it becomes -1.
    if (m_doc.m_currentStudent >= m_doc.m_studentCount)
        m_doc.m_currentStudent = std::int16_t(m_doc.m_studentCount - 1);
    Changed(shown);
    return true;
}

bool RosterEditor::SetArchived(int row, bool archived)
{
    if (!RowExists(row))
        return false;
    m_doc.m_students[std::size_t(row)]->SetArchived(archived);
    return true;
}

int RosterEditor::CountNamedStudents() const
{
    int named = 0;
    for (int row = 0; row < m_doc.m_studentCount && std::size_t(row) < m_doc.m_students.size(); ++row) {
        const CGBStudentRecord* student = m_doc.m_students[std::size_t(row)].get();
        if (student && student->m_nameLength != 0)
            ++named;
    }
    return named;
}
