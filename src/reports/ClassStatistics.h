#pragma once

#include "reports/ReportLayout.h"

class TextMeasurer;
struct ReportKind;
struct ReportRequest;

// The statistics of the requested subject: for the whole grade and for each category its
// weight (weighted subjects) or total points, the class's highest, lowest and average
// result, the standard deviation and the number of assignments, read from the results the
// grade calculation stored in the subject's "Summary". Up to three categories stand beside
// the whole grade; with four or more the second half goes to a band below. One page.
class ClassStatistics
{
public:
    // The items at the grid font's measures; the category names and "Grade" are underlined
    // headings. Empty without a subject.
    static ReportLayout Layout(const ReportRequest& request, const TextMeasurer& gridFont);
    // The report's descriptor: no tab, shown by Assignment Information from the summary.
    static const ReportKind& Kind();
};
