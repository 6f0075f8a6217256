#pragma once

#include "studentreports/StudentReportFigures.h"

class CGBHTMLFile;
class CGDoc;

// The body of the student report's and the parent letter's web page: every subject one
// below the other between two rules, a table of its categories and its totals, then the
// closing section (attendance, comments, the lowest-score footnote).
class StudentReportPage
{
public:
    // excuseMissing: the report's missing-work switch (StudentReportFigures).
    StudentReportPage(const CGDoc& doc, int student, bool excuseMissing);

    // A traditional class: the subjects chosen for reports, with maximum points, points
    // earned and percent of each category.
    void WritePointsBody(CGBHTMLFile& html) const;
    // A standards-based class: every subject with categories, their missing work and
    // proficiency levels, and the averages when the class shows them.
    void WriteStandardsBody(CGBHTMLFile& html) const;
    // The grading scale of a standards-based class, its rubric: the title through the
    // character after its ":", then each entry up to its ";" as a line of its own.
    void WriteGradingScale(CGBHTMLFile& html) const;

private:
    void WriteSubjectName(CGBHTMLFile& html, int subject) const;
    // A line break, then the attendance line, the comments and the footnote.
    void WriteClosing(CGBHTMLFile& html, bool footnote) const;

    const CGDoc& m_doc;
    int m_student;
    StudentReportFigures m_figures;
    bool m_secondLanguage = false;
};
