/*
 * Changes attendance marks and journal entries for one cell of a month or for a run of cells
 * starting there. An edit finds its day column through Day and its students through the class,
 * adds or removes marks, and reports through Changed, which marks the class modified. The editor
 * keeps just a reference to the class, which must outlive it.
 */
#include "attendance/AttendanceEditor.h"

#include "attendance/ClassAttendance.h"
#include "model/CGBStudentRecord.h"
#include "platform/EnglishDate.h"
#include "records/CGBAttendanceCategory.h"

namespace {

QString LongDate(const CGBAttendanceCellRecord& day)
{
    // The day column stores a time while the students look marks up by this text, so lookups and
    // removals go through the same conversion.
    return EnglishDate::LongDate(EnglishDate::LocalDate(day.m_date));
}

} // namespace

const QString AttendanceEditor::kHoliday = QStringLiteral("H");
const QString AttendanceEditor::kPresent = QStringLiteral("Present");

AttendanceEditor::AttendanceEditor(ClassAttendance& attendance)
    : m_attendance(attendance)
{
}

CGBAttendanceCellRecord* AttendanceEditor::Day(const AttendanceCell& cell) const
{
    // A missing month and a missing column both come back as null, so callers need a single check.
    CGBAttendanceCategory* month = m_attendance.Month(cell.month);
    return month ? month->DayColumn(cell.column) : nullptr;
}

void AttendanceEditor::AddMark(CGBStudentRecord& student, const CGBAttendanceCellRecord& day, const QString& code)
{
    auto mark = std::make_unique<CGBAttendanceRecord>();
    mark->SetMark(day.m_date, code);
    // A mark already on that day is not checked for here; a caller that wants to replace it must
    // remove it first, as MarkDay does.
    student.AddAttendance(std::move(mark));
}

bool AttendanceEditor::Changed(bool changed) const
{
    if (changed)
        m_attendance.MarkModified();
    return changed;
}

bool AttendanceEditor::GiveCode(const AttendanceCell& cell, int codeIndex)
{
    const CGBAttendanceCellRecord* day = Day(cell);
    CGBStudentRecord* student = m_attendance.Student(cell.row);
    const QStringList& codes = m_attendance.Codes();
    if (!day || !student || codeIndex < 0 || codeIndex >= codes.size())
        return false;
    AddMark(*student, *day, codes[codeIndex]);
    return Changed(true);
}

bool AttendanceEditor::DeleteCode(const AttendanceCell& cell)
{
    const CGBAttendanceCellRecord* day = Day(cell);
    CGBStudentRecord* student = m_attendance.Student(cell.row);
    if (!day || !student)
        return false;
    const QString date = LongDate(*day);
    if (!student->FindAttendance(date))
        return false;
    student->RemoveAttendance(date);
    return Changed(true);
}

bool AttendanceEditor::MarkDay(const AttendanceCell& cell, const QString& code, bool replace)
{
    const CGBAttendanceCellRecord* day = Day(cell);
    if (!day)
        return false;
    const QString date = LongDate(*day);
    bool changed = false;
    for (int row = 0; row < m_attendance.StudentCount(); ++row) {
        CGBStudentRecord* student = m_attendance.Student(row);
        if (!student || (!replace && student->FindAttendance(date)))
            continue;
        // Removing first lets the new code stand alone; otherwise it would be added after the old
        // one.
        student->RemoveAttendance(date);
        AddMark(*student, *day, code);
        changed = true;
    }
    // The result is not passed to Changed here, so both callers must do that themselves.
    return changed;
}

bool AttendanceEditor::MarkHoliday(const AttendanceCell& cell)
{
    return Changed(MarkDay(cell, kHoliday, true));
}

bool AttendanceEditor::MarkEmptyPresent(const AttendanceCell& cell)
{
    // MarkDay makes this check too, but without it here a cell outside the month would still add
    // "Present" to the class's codes.
    if (!Day(cell))
        return false;
    bool changed = MarkDay(cell, kPresent, false);
    if (!m_attendance.Codes().contains(kPresent)) {
        m_attendance.AppendCode(kPresent);
        // A longer code list is a change in itself, even when no student needed a mark.
        changed = true;
    }
    return Changed(changed);
}

bool AttendanceEditor::FillFrom(const AttendanceCell& cell, Fill fill)
{
    const CGBAttendanceCategory* month = m_attendance.Month(cell.month);
    const CGBAttendanceCellRecord* from = Day(cell);
    CGBStudentRecord* student = m_attendance.Student(cell.row);
    const CGBAttendanceRecord* mark = from && student ? student->FindAttendance(LongDate(*from)) : nullptr;
    if (!mark || mark->m_code.isEmpty())
        return false;
    // The fill works from its own copy of the text, since marks are added to this same student
    // while it runs.
    const QString code = mark->m_code;
    bool changed = false;
    if (fill == Fill::Down) {
        for (int row = cell.row + 1; row < m_attendance.StudentCount(); ++row) {
            if (CGBStudentRecord* below = m_attendance.Student(row)) {
                AddMark(*below, *from, code);
                changed = true;
            }
        }
        return Changed(changed);
    }
    // The month cannot be null here: a mark was found, so Day found a column in it.
    for (int column = cell.column + 1; column < month->m_columnCount; ++column) {
        const CGBAttendanceCellRecord* day = month->DayColumn(column);
        // From a Tuesday cell, ThisDay takes the later Tuesdays of the month, while Right takes
        // all later columns.
        if (!day || (fill == Fill::ThisDay && day->m_weekday != from->m_weekday))
            continue;
        AddMark(*student, *day, code);
        changed = true;
    }
    return Changed(changed);
}

bool AttendanceEditor::SetJournalEntry(const AttendanceCell& cell, const QString& text)
{
    CGBAttendanceCellRecord* day = Day(cell);
    // Unchanged text returns before Changed, so confirming an entry as it was does not mark the
    // class modified.
    if (!day || day->m_extraText == text)
        return false;
    day->m_extraText = text;
    return Changed(true);
}
