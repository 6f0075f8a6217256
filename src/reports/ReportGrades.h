#pragma once

#include <span>

class CGDoc;
struct ReportKind;

// The grades a report or a graph reads, calculated before it is laid out. A layout is a
// pure function of its request and reads the Summaries as they stand, so whoever lays a
// kind out (the report pane through the class window, a run over the students, a
// developer program) calculates first what the kind reads (ReportKind::readsGrades); the
// class window's graphs calculate before they count.
class ReportGrades
{
public:
    // Calculates every subject of the class that is not up to date, asking nothing. What
    // the teacher entered stays as it is: only the Summary texts are refreshed.
    static void Calculate(CGDoc& doc, bool excuseMissing);
    // Calculate when one of the kinds reads grades; nothing otherwise.
    static void CalculateFor(CGDoc& doc, std::span<const ReportKind* const> kinds, bool excuseMissing);
    static void CalculateFor(CGDoc& doc, const ReportKind& kind, bool excuseMissing);
};
