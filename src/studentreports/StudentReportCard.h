#pragma once

#include "reports/ReportLayout.h"
#include "reports/ReportRequest.h"

#include <QString>

class CGBHTMLFile;
class CGBStudentRecord;
class CGDoc;
class TextMeasurer;
struct ReportKind;
class PageCursor;

// The Student Report of one student over every subject chosen for reports, and the parent
// letter built on it: the title, the subjects' categories and totals (StudentReportBody),
// the attendance line and the comments; the letter opens "To the parents of" and closes
// with the lowest-score footnote, the teacher's name and phone and the two signature
// lines. The report is laid out from its request alone, for the request's student; each
// subject's grades are its Summary's, calculated before the layout (ReportGrades).
class StudentReportCard
{
public:
    enum class Variant { Report, Letter };

    StudentReportCard(const ReportRequest& request, Variant variant = Variant::Report);

    // The request names one of the class's students.
    bool IsValid() const { return m_student != nullptr; }
    // The first subject the report lists whose grades could not be calculated for the
    // student (its "Summary" has no row for them); empty when every one was.
    QString SubjectWithoutGrades() const;

    // The header lines, the title and the column headings on page 1, the subjects, the
    // closing block. Only the header for a request without a student.
    ReportLayout Layout(const TextMeasurer& font, const PageMetrics& page) const;
    // The page's contents between BeginPage and EndPage.
    void WriteHtml(CGBHTMLFile& html) const;
    // "First_Last_Report.html".
    QString FileName() const;

    // The grading scale of a standards-based class as the report shows it: the title
    // through its first ":", then each entry up to its ";" (text after the last ";" is left
    // out). Empty for a text without ":".
    static QStringList GradingScaleLines(const QString& scale);

    static const ReportKind& Kind();

private:
    void PlaceLetterClosing(ReportLayout& layout, PageCursor& cursor, const TextMeasurer& font,
        bool lowestDropped) const;
    void PlaceGradingScale(PageCursor& cursor, const TextMeasurer& font) const;

    ReportRequest m_request;
    Variant m_variant;
    const CGDoc* m_doc = nullptr;
    const CGBStudentRecord* m_student = nullptr;
    bool m_secondLanguage = false;
};
