#pragma once

#include "attendance/AttendanceCalendar.h"
#include "platform/OwnedList.h"

#include <QStringList>

#include <memory>
#include <vector>

class CGBAttendanceCategory;
class CGBStudentRecord;
class CGDoc;

// The attendance of one class as the attendance reports read it: its months, meeting
// days, codes and students, read only. ClassAttendance adds the changes the attendance
// operations make.
class ClassAttendanceView
{
public:
    using Months = std::vector<std::unique_ptr<CGBAttendanceCategory>>;

    explicit ClassAttendanceView(const CGDoc& doc);

    const Months& MonthList() const;
    int MonthCount() const;
    // The month of an index; null outside the list or when missing.
    const CGBAttendanceCategory* Month(int index) const;
    // The stored meeting days; Monday to Friday while the class has none stored.
    MeetingDays StoredMeetingDays() const;
    const QStringList& Codes() const;
    const OwnedList<CGBStudentRecord>& Students() const;
    int StudentCount() const;
    // The student of a row; null outside the class or when missing.
    const CGBStudentRecord* Student(int row) const;

protected:
    // The element of an owning list at an index; null outside it or when missing.
    template <typename T>
    static T* Element(const std::vector<std::unique_ptr<T>>& list, int index)
    {
        return index < 0 || std::size_t(index) >= list.size() ? nullptr : list[std::size_t(index)].get();
    }

private:
    const CGDoc& m_read;
};
