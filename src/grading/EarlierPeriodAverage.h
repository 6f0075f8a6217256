#pragma once

#include <QString>

#include <optional>

class CGBSubject;
class ClassRecords;

// A student's average of an earlier grading period, as the summary of a subject shows it
// among the earlier periods' cells and as the student keeps it.
class EarlierPeriodAverage
{
public:
    // The text the subject's summary shows for the student of `row` and earlier period
    // `period` (0-based); none where the class has no such cell ("Combined" is not a period).
    static std::optional<QString> Text(
        const ClassRecords& doc, const CGBSubject& subject, int row, int period);
    // Puts the new average in the subject's summary (with its letter outside a
    // standards-based class), keeps it with the student for that subject and recalculates
    // it; the average it holds already leaves the class as it is. False where there is no
    // such cell.
    static bool Change(ClassRecords& doc, CGBSubject& subject, int row, int period, const QString& text);

private:
    // The index of the period's average among the summary's earlier-period cells, or -1.
    static int CellIndex(const ClassRecords& doc, const CGBSubject& subject, int row, int period);
};
