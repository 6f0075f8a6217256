#pragma once

#include "platform/ArchiveObject.h"

#include <QString>

#include <cstdint>
#include <memory>

// One attendance mark: the code text of one student's school day. The mark keeps the text
// of the code (several codes of a day joined by one blank), never an index into the code
// list, so later changes to the list leave it alone. Its long date is the key by which it
// is found; both date texts are always formatted from its time.
class CGBAttendanceRecord : public ArchiveObject
{
public:
    CGBAttendanceRecord() = default;

    // A mark for the day that the long date names (see ParseMarkDate); null when the text
    // names no day.
    static std::unique_ptr<CGBAttendanceRecord> FromLongDate(const QString& longDate, const QString& code);

    const char* ClassName() const override { return "CGBAttendanceRecord"; }
    // The code, then one reserved text written empty and dropped on reading. The time
    // travels in the class file's attendance block.
    void Serialize(Archive& ar) override;

    // Sets the code and the day.
    void SetMark(std::int64_t day, const QString& code);
    // Sets the time and both date texts from it; the code stays.
    void SetDate(std::int64_t day);

    QString m_code;
    QString m_longDate;  // "%B %d, %Y"
    QString m_shortDate; // "%m/%d/%y"
    std::int64_t m_time = 0; // local midnight of the day
};
