#pragma once

#include "reports/ReportLayout.h"
#include "studentreports/StudentReportFigures.h"
#include "studentreports/StudentReportGeometry.h"

#include <QString>

#include <vector>

class CGBCategory;
class CGBSubject;
class CGDoc;
class PageCursor;
class TextMeasurer;

// The subjects of a student's report, as the Student Report and the parent letter lay
// them out: each subject chosen for reports with its categories (missing assignments,
// maximum points, points earned, percent) and its totals, in two columns side by side, or
// in one column when the class has one subject, the font is wide or a subject would not
// fit on a page; in a standards-based class every subject with its categories' missing
// work and proficiency levels. The figures are the student's row of each subject's
// calculated "Summary"; the class must have been calculated.
class StudentReportBody
{
public:
    enum class Form { TwoColumns, OneColumn, Standards };

    // What the layout met. A subject whose "Summary" has no row for the student (a damaged
    // class) shows its labels without figures, and the report goes on, as its page does.
    struct Outcome {
        // A listed category drops its lowest scores: the footnote belongs on the report.
        bool lowestDropped = false;
    };

    // excuseMissing: the report's missing-work switch (StudentReportFigures).
    StudentReportBody(const CGDoc& doc, int student, bool excuseMissing, const TextMeasurer& font, const PageMetrics& page);

    const StudentReportGeometry& Geometry() const { return m_g; }
    // Whether every subject's block fits on a printed page, at the roomy line step or at
    // the tight one; sets each subject's step.
    bool SubjectsFit();
    // The form the class's report takes (runs the fit test of a traditional class).
    Form Choose();
    // The column headings "Maximum Points", "Score", "Percent" on the line y (header
    // items): the left block's, and the right block's too for two columns. The first
    // heading's box is as wide as its text unless allWide.
    void AddHeadings(std::vector<CGBTextCell>& header, int y, Form form, bool allWide) const;
    // Lays the subjects out as body items from the cursor on, breaking pages between
    // subjects (and between categories of a subject taller than a page).
    Outcome Lay(Form form, ReportLayout& layout, PageCursor& cursor);

    // Where the subjects start: nine lines down, ten with the school line.
    static int FirstLine(int lineHeight, bool schoolLine) { return (schoolLine ? 10 : 9) * lineHeight; }

private:
    struct Block; // the columns of the left or the right block

    void LayTwoColumns(ReportLayout& layout, PageCursor& cursor, Outcome& outcome);
    void LayOneColumn(ReportLayout& layout, PageCursor& cursor, Outcome& outcome);
    void LayStandards(ReportLayout& layout, PageCursor& cursor, Outcome& outcome);
    // One subject's points block at the cursor.
    void LayPointsSubject(ReportLayout& layout, PageCursor& cursor, int subject, const Block& block, bool twoColumns,
        Outcome& outcome);
    void LayPointsCategory(ReportLayout& layout, int& y, const CGBSubject& subject, int k, const Block& block,
        bool blankFigures, Outcome& outcome);
    void LayStandardsSubject(ReportLayout& layout, int& y, const CGBSubject& subject, const Block& block, bool left,
        Outcome& outcome);
    // The height a points subject's block takes, in the two-column or one-column form.
    int PointsHeight(const CGBSubject& subject, int lineStep, bool twoColumns) const;
    int StandardsHeight(const CGBSubject& subject) const;
    CGBTextCell SubjectName(const CGBSubject& subject, const Block& block, int y) const;
    void Add(ReportLayout& layout, const QString& text, int width, int x, int y, std::uint32_t kind) const;
    void AddStarred(ReportLayout& layout, QString text, int x, int y, bool dropsLowest, Outcome& outcome) const;

    const CGDoc& m_doc;
    const TextMeasurer& m_font;
    StudentReportGeometry m_g;
    PageMetrics m_page;
    bool m_secondLanguage = false;
    StudentReportFigures m_figures;
    std::vector<int> m_lineSteps; // per subject: the space after each category
};
