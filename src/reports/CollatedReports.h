#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct ReportKind;

// Collated reports: the chosen report kinds of every chosen student, student by student,
// each student's reports together in the order report card #1, report card #2, student
// report, parent letter, missing-assignment report. A kind the program does not have yet
// is not offered.
class CollatedReports
{
public:
    // The names of the kinds that can be collated, in their order.
    static const QStringList& Names();
    // The kind of each name that the program has (ReportKinds), null where it has none.
    static std::vector<const ReportKind*> Offered();

    struct Entry {
        const ReportKind* kind = nullptr;
        int student = 0; // 0-based
    };
    // The reports of the run: for each chosen student in roster order, each chosen kind
    // (nulls skipped) in the order given.
    static std::vector<Entry> Plan(const std::vector<const ReportKind*>& kinds, const std::vector<bool>& students);
};
