#pragma once

#include "reports/ReportLayout.h"
#include "reports/ReportRequest.h"

#include <QString>

#include <vector>

class CGBHTMLFile;
class CGBStudentRecord;
class PageCursor;
class ReportCardGrades;
class TextMeasurer;
struct ReportKind;

// Report card #1 of one student: for every subject with categories its name, then the
// running period's percent and letter grade or, when the class has earlier grading periods
// and the teacher shows them, a percent and letter line per period with its weight and the
// combined average; then the attendance line and the comments. A standards-based class has
// it as its single "Report Card".
class ReportCard1
{
public:
    static const QString kSelectStudent;

    // Whether the earlier periods show: as the teacher chose with Display Terms, or always
    // (report card #2's web page, which has no such switch).
    enum class Periods { AsChosen, Always };

    explicit ReportCard1(const ReportRequest& request, Periods periods = Periods::AsChosen);
    // The traditional class's "Report Card #1" and the standards-based class's "Report Card".
    static const ReportKind& Kind();
    static const ReportKind& StandardsKind();

    bool IsValid() const { return m_student != nullptr; }
    // Earlier periods shown: the class has some and the teacher chose to see them.
    bool ShowsPeriods() const;
    QString FileName() const;
    ReportLayout Layout(const TextMeasurer& font, const PageMetrics& page) const;
    void WriteHtml(CGBHTMLFile& html) const;

private:
    struct Measures;
    struct Grade;
    struct SubjectRows;
    // The rows of every subject with categories, read once from the class after its
    // subjects are calculated; the laid-out page and the web page render them.
    std::vector<SubjectRows> Rows() const;
    // A subject's lines at the cursor, and its rows on the page. A figure the Summary does
    // not hold for the student (a damaged class) leaves its label without it, and the card
    // goes on to the next subject and the closing, on the page as on paper; without the
    // student's row the running period shows only its percent label.
    void PlaceSubject(ReportLayout& layout, PageCursor& cursor, const Measures& m, const SubjectRows& subject) const;
    void WriteSubject(CGBHTMLFile& html, const SubjectRows& subject) const;
    QString PeriodLabel(int period, int weight) const;
    QString Title() const;

    ReportRequest m_request;
    const CGBStudentRecord* m_student = nullptr;
    bool m_secondLanguage = false;
    bool m_previousTermsChosen = false;
};
