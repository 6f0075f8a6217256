#pragma once

#include "model/CGBCellRecord.h"

#include <QString>

#include <cstdint>

// One school day of an attendance month: the header of the month's day column. Its cell
// part is a default cell without an owner and is not stored.
class CGBAttendanceCellRecord : public CGBCellRecord
{
public:
    CGBAttendanceCellRecord() = default;
    // The day at its local midnight, with its weekday and short date texts.
    explicit CGBAttendanceCellRecord(std::int64_t date);

    const char* ClassName() const override { return "CGBAttendanceCellRecord"; }
    // Weekday, short date, date, extra text.
    void Serialize(Archive& ar) override;

    std::int64_t m_date = 0; // local midnight of the day
    QString m_weekday;       // "%A"
    QString m_dateText;      // "%m/%d/%y"
    QString m_extraText;     // the day's journal entry
};
