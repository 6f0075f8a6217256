#pragma once

#include "attendance/AttendanceCalendar.h"
#include "attendance/AttendanceOutcome.h"

#include <QDate>
#include <QStringList>

#include <optional>

class ClassAttendance;
class Profile;
class Prompt;

// The answers of Set Up Attendance (or Modify Attendance Dates), gathered before anything
// changes.
struct AttendanceSetUpRequest {
    QDate start;
    QDate end;
    // The meeting-days dialog's choice; empty when it was cancelled, which keeps the stored
    // days (Monday to Friday for a class that has none).
    std::optional<MeetingDays> meetingDays;
    // The Change Codes dialog's list; empty when it was cancelled.
    std::optional<QStringList> codes;
};

// Setting attendance up, modifying its dates and deleting it.
class AttendanceSetUpOperation
{
public:
    static const QString kEndBeforeStart;
    static const QString kTooManyMonths;
    static const QString kOutsideFileDates;
    static const QString kDropJournalEntries;
    static const QString kDeleteQuestion;

    // Builds one month for every calendar month from the start to the end. A range that
    // ends before it starts, spans more than 12 months or lies outside the dates a class
    // file holds is refused with a message. Marks stay with their students and journal
    // entries move to the new day of the same date; when some entries fall on days that
    // the new months no longer have, the teacher is asked first. Every question comes
    // before any change.
    static AttendanceOutcome Apply(ClassAttendance& attendance, const AttendanceSetUpRequest& request, Prompt& prompt,
        Profile* profile);
    // After a question: removes the months and every mark of every student. The meeting
    // days and the codes stay.
    static AttendanceOutcome Delete(ClassAttendance& attendance, Prompt& prompt);
};
