#pragma once

#include <cstddef>
#include <span>
#include <vector>

class CGDoc;
struct ReportKind;
struct ReportRequest;

// The grades a report, a graph, an export or a grid print reads, calculated before it is
// laid out. A layout is a pure function of its request and reads the Summaries as they
// stand, so whoever lays a kind out (the report pane through the class window, a run over
// the students, a developer program) calculates first what the kind reads
// (ReportKind::readsGrades); the class window's graphs calculate before they count.
class ReportGrades
{
public:
    // The subjects a route shows, one flag per subject of the class, in order.
    using Shown = std::vector<bool>;
    // One subject by its index; ReportRequest::kAllSubjects: every one.
    static Shown SubjectShown(const CGDoc& doc, int subject);
    // The subjects the kinds show of the request: a kind of one subject the request's, a
    // report of the subjects chosen for reports those, a report card every one.
    static Shown ShownBy(const CGDoc& doc, std::span<const ReportKind* const> kinds, const ReportRequest& request);

    // The one decision of every route that shows grades, window and tools alike. Calculates
    // every subject of the class that is not up to date as the program does
    // (GradeCalculation), those it shows first, with the report's missing-work switch:
    // whichever route calculates first, what the calculation finds (a scored column
    // without maximum, told once for the class; a category that drops every score; the
    // empty-categories question) is put to the teacher through the class's prompt. What the teacher entered stays as it is: only
    // the Summary texts are refreshed. False when the calculation of a subject the route
    // shows stopped at a column without maximum, so that its Summary holds the grades of
    // before: the window shows the message once and goes on, a developer program stops
    // there and writes or sends nothing. A subject the route does not show never stops it.
    static bool Calculate(CGDoc& doc, bool excuseMissing, const Shown& shown);
    // The same for a route that shows every subject.
    static bool Calculate(CGDoc& doc, bool excuseMissing);
    // Calculate over what the kinds show when one of them reads grades; nothing otherwise
    // (true).
    static bool CalculateFor(CGDoc& doc, std::span<const ReportKind* const> kinds, const ReportRequest& request);
    static bool CalculateFor(CGDoc& doc, const ReportKind& kind, const ReportRequest& request);
    // The score cells of the subjects that CalculateFor would calculate for the kind, which
    // that calculation reads: what it costs. 0 when it would calculate nothing.
    static std::size_t CellsToCalculate(CGDoc& doc, const ReportKind& kind, bool excuseMissing);
};
