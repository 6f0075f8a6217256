#pragma once

#include "reports/ReportLayout.h"
#include "reports/ReportRequest.h"

#include <QString>

class CGBCategory;
class CGBCellRecord;
class CGBHTMLFile;
class CGBStudentRecord;
class CGBSubject;
class CGDoc;
class TextMeasurer;
struct ReportKind;

// The Subject Report: one student's standing in one subject. Every category with its
// assignments (all of them, the summary or the missing ones, as Customize Report chose),
// the student's scores and percents or levels, class averages when chosen, the subject's
// totals, the student's average and letter grade, the attendance line, the chosen comments
// and the grading scale. The proficiency and deficiency notices are this report under
// another title. It reads the class through its request alone: the subject and student
// named there, the grades as the last calculation left them.
class SubjectReport
{
public:
    // The title line's label.
    enum class Title { StudentReport, Proficiency, Deficiency };

    SubjectReport(const ReportRequest& request, Title title = Title::StudentReport);

    // The message that refuses the request; empty when the report can be made: a student
    // and a subject of the class, whose grids hold the student's row.
    QString Refusal() const;
    bool IsValid() const { return Refusal().isEmpty(); }

    ReportLayout Layout(const TextMeasurer& font, const PageMetrics& page) const;
    // The page's contents between the page's start and end.
    void WriteHtml(CGBHTMLFile& html) const;
    QString FileName() const;
    // The student's overall average in the subject as the summary shows it ("87.5%"); empty
    // when it has none.
    QString StudentAverageText() const;

    // The descriptors: "subject", "proficiency" and "deficiency".
    static const ReportKind& Kind(Title title = Title::StudentReport);

private:
    struct Measures;
    struct SummaryColumns;
    struct Rows;
    template <typename Renderer>
    class Reading;
    class Builder;
    class PageWriter;

    const CGDoc* m_doc = nullptr;
    const CGBSubject* m_subject = nullptr;
    const CGBStudentRecord* m_student = nullptr;
    ReportRequest m_request;
    Title m_title;
};
