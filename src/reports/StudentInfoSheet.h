#pragma once

#include "reports/ReportLayout.h"

class TextMeasurer;
struct ReportKind;
struct ReportRequest;

// The printed sheet of the students' contact data: name, ID, telephone, year in school,
// parents, home address, e-mail and private comments, one block per student. All students
// print two to a row (even students on the left, odd ones beside them); one student prints
// alone. Each page restarts at the top, so printed pages are not moved.
class StudentInfoSheet
{
public:
    static constexpr int kLeftColumn = 43;
    static constexpr int kRightColumn = 400;
    static constexpr int kPageBreakAfter = 800; // a page ends after the pair that passes it
    static constexpr int kCommentWidth = 200;

    // The requested student or, for kAllStudents, all of them. A student that does not
    // exist gives the header alone. All students step the request's progress once per
    // pair; a job stopped there gives no sheet (empty, and the progress says so).
    static ReportLayout Layout(const ReportRequest& request, const TextMeasurer& font, const PageMetrics& page);
    // The report's descriptor: printed from the Print menu, without a tab.
    static const ReportKind& Kind();
};
