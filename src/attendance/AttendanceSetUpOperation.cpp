/*
 * Sets up a class's attendance months for a new date range, or deletes them with all marks. Apply
 * makes its checks and asks its question before it changes anything, so a refused or declined
 * set-up leaves class and profile as they were. Journal entries are gathered by date from the old
 * months, compared with the planned days, and copied into the new months.
 */
#include "attendance/AttendanceSetUpOperation.h"

#include "attendance/AttendanceCodeChange.h"
#include "attendance/ClassAttendance.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/EnglishDate.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "records/CGBAttendanceCategory.h"

#include <map>

namespace {

// Month ranges are stored as 32-bit seconds since 1970.
const QDate kFirstFileDate(1970, 1, 2);
// Signed 32-bit seconds run out on January 19, 2038 UTC. Staying a day inside both ends keeps
// local midnight in range whatever the time zone.
const QDate kLastFileDate(2038, 1, 18);

using JournalEntries = std::map<QDate, QString>;

JournalEntries EntriesByDate(const ClassAttendance& attendance)
{
    JournalEntries entries;
    for (const auto& month : attendance.MonthList()) {
        for (int c = 0; month && c < month->m_columnCount; ++c) {
            const CGBAttendanceCellRecord* day = month->DayColumn(c);
            // Entries are keyed by date because a day's column can change with the new range or
            // meeting days. If two old months hold entries for the same date, the later month's is
            // kept.
            if (day && !day->m_extraText.isEmpty())
                entries[EnglishDate::LocalDate(day->m_date)] = day->m_extraText;
        }
    }
    return entries;
}

int CountLost(const JournalEntries& entries, const std::vector<AttendanceCalendar::Month>& plan)
{
    int lost = int(entries.size());
    for (const auto& month : plan) {
        // Planned months do not overlap, so an entry is subtracted at most once: 5 entries with 4
        // on planned days leave 1 lost.
        for (const QDate& day : month.schoolDays)
            lost -= entries.count(day) ? 1 : 0;
    }
    return lost;
}

std::int32_t Midnight(const QDate& date)
{
    // The narrowing cannot overflow, because Apply has already refused dates outside the file's
    // range.
    return std::int32_t(EnglishDate::LocalMidnight(date));
}

ClassAttendance::Months BuildMonths(ClassAttendance& attendance, const std::vector<AttendanceCalendar::Month>& plan,
    const JournalEntries& entries)
{
    ClassAttendance::Months months;
    for (const auto& planned : plan) {
        // The month is given its dates and the document, not the planned school days, so the
        // document must hold the new meeting days by now.
        auto month = std::make_unique<CGBAttendanceCategory>(Midnight(planned.first), Midnight(planned.last),
            &attendance.Document());
        for (int c = 0; c < month->m_columnCount; ++c) {
            CGBAttendanceCellRecord* day = month->DayColumn(c);
            const auto entry = entries.find(EnglishDate::LocalDate(day->m_date));
            if (entry != entries.end())
                day->m_extraText = entry->second;
        }
        months.push_back(std::move(month));
    }
    return months;
}

AttendanceOutcome Refuse(Prompt& prompt, const QString& text)
{
    prompt.Inform(ProgramName::kTitle, text, Prompt::Icon::Warning);
    return AttendanceOutcome::Stopped;
}

} // namespace

const QString AttendanceSetUpOperation::kEndBeforeStart = QStringLiteral("The ending date is before the starting date.");
const QString AttendanceSetUpOperation::kTooManyMonths =
    QStringLiteral("Attendance can be set up for at most 12 months.\nPlease choose an ending date within 12 months "
                   "of the starting date.");
const QString AttendanceSetUpOperation::kOutsideFileDates =
    QStringLiteral("Attendance dates must lie between January 2, 1970 and January 18, 2038.");
const QString AttendanceSetUpOperation::kDropJournalEntries =
    QStringLiteral("%1 journal entries are on days that the new dates leave out; they will be deleted.\nDo you "
                   "want to continue?");
const QString AttendanceSetUpOperation::kDeleteQuestion =
    QStringLiteral("Delete the attendance of this class?\nEvery attendance mark and journal entry will be deleted.");

AttendanceOutcome AttendanceSetUpOperation::Apply(ClassAttendance& attendance, const AttendanceSetUpRequest& request,
    Prompt& prompt, Profile* profile)
{
    // Invalid dates are turned away first, since the comparisons below mean nothing for them.
    if (!request.start.isValid() || !request.end.isValid() || request.end < request.start)
        return Refuse(prompt, kEndBeforeStart);
    if (request.start < kFirstFileDate || request.end > kLastFileDate)
        return Refuse(prompt, kOutsideFileDates);
    // Calendar months touched are counted, not days: September 1 to August 31 makes 12 and passes,
    // while an end in the following September makes 13 and is refused.
    if (AttendanceCalendar::MonthsSpanned(request.start, request.end) > AttendanceCalendar::kMaxMonths)
        return Refuse(prompt, kTooManyMonths);

    // A request without meeting days keeps those the class already has.
    const MeetingDays days = request.meetingDays.value_or(attendance.StoredMeetingDays());
    const auto plan = AttendanceCalendar::Plan(request.start, request.end, days);
    const JournalEntries entries = EntriesByDate(attendance);
    if (const int lost = CountLost(entries, plan); lost > 0) {
        const Prompt::Answer answer =
            prompt.Ask(ProgramName::kTitle, kDropJournalEntries.arg(lost), Prompt::Icon::Question, Prompt::Buttons::YesNo);
        if (answer != Prompt::Answer::Yes)
            return AttendanceOutcome::Declined;
    }

    // The codes wait until the question is answered because this call also writes the profile,
    // which a declined set-up must not touch.
    if (request.codes)
        ChangeAttendanceCodes(attendance, *request.codes, profile);
    // This must come before BuildMonths, which hands the months the document rather than these
    // days.
    attendance.SetMeetingDays(days);
    // The entries map holds its own texts, so they do not depend on the old months being replaced
    // here.
    attendance.Replace(BuildMonths(attendance, plan, entries));
    attendance.MarkModified();
    return AttendanceOutcome::Done;
}

AttendanceOutcome AttendanceSetUpOperation::Delete(ClassAttendance& attendance, Prompt& prompt)
{
    if (prompt.Ask(ProgramName::kTitle, kDeleteQuestion, Prompt::Icon::Question, Prompt::Buttons::YesNo) != Prompt::Answer::Yes)
        return AttendanceOutcome::Declined;
    // Marks belong to the students, not to the months, so removing the months alone would leave
    // them behind.
    for (int row = 0; row < attendance.StudentCount(); ++row) {
        if (CGBStudentRecord* student = attendance.Student(row))
            student->m_attendance.clear();
    }
    attendance.RemoveMonths();
    attendance.MarkModified();
    return AttendanceOutcome::Done;
}
