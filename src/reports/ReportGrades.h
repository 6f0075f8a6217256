#pragma once

#include <cstddef>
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
    // Calculates every subject of the class that is not up to date as the program does
    // (GradeCalculation), with the report's missing-work switch: whichever route calculates
    // first, what the calculation finds (a scored column without maximum, a category that
    // drops every score, the empty-categories question) is put to the teacher through the
    // class's prompt. What the teacher entered stays as it is: only the Summary texts are
    // refreshed. False when a subject's calculation stopped at a column without maximum, so
    // that its Summary holds the grades of before: a developer program stops there.
    static bool Calculate(CGDoc& doc, bool excuseMissing);
    // Calculate when one of the kinds reads grades; nothing otherwise (true).
    static bool CalculateFor(CGDoc& doc, std::span<const ReportKind* const> kinds, bool excuseMissing);
    static bool CalculateFor(CGDoc& doc, const ReportKind& kind, bool excuseMissing);
    // The score cells of the subjects that CalculateFor would calculate for the kind, which
    // that calculation reads: what it costs. 0 when it would calculate nothing.
    static std::size_t CellsToCalculate(CGDoc& doc, const ReportKind& kind, bool excuseMissing);
};
