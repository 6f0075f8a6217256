#pragma once

#include "reports/ReportLayout.h"
#include "reports/ReportRequest.h"

#include <QString>

class CGBAssignRecord;
class CGBCategory;
class CGBCellRecord;
class CGBHTMLFile;
class PageCursor;
class CGDoc;
class TextMeasurer;
struct ReportKind;

// One assignment of a category: its name, maximum points, class average and percent
// average (traditional grading), one row per student with score, percent and letter (the
// proficiency level alone in a standards-based class), the assignment's notes and the
// grading scale; as a laid-out page and as an HTML page. The request names the subject, the
// category (1 = the first real one) and the column (0-based), names or numbers and the
// order of the rows.
class AssignmentReport
{
public:
    static const QString kSelectAssignment; // the message when no assignment is chosen

    explicit AssignmentReport(const ReportRequest& request);
    // The report's descriptor.
    static const ReportKind& Kind();

    // The category is a real category of the requested subject and the column one of its
    // assignment columns.
    bool IsValid() const { return m_category != nullptr; }
    // The description, or the assignment ID when the description is empty.
    QString AssignmentName() const;
    // The page's file name: the assignment's name without the characters a file name
    // cannot hold, then "Report.html".
    QString FileName() const;

    // The page laid out at the report font's measures, rows in the options' order, page
    // breaks placed for the page height. Valid reports only.
    ReportLayout Layout(const TextMeasurer& font, const PageMetrics& page) const;
    // The page written between BeginPage and EndPage. Valid reports only.
    void WriteHtml(CGBHTMLFile& html) const;

private:
    // One student's row as the screen and the page show it.
    struct Row {
        bool hasCell = false; // the student has a cell in the column
        QString name;         // name or ID number
        int studentId = 0;
        QString score;
        QString percent;
        QString letter;
        int sortValue = 0;
        bool letterScore = false; // a letter was typed: the score heading is cleared
        bool excusedEmpty = false; // empty while missing work is excused
    };
    Row RowOf(int student) const;
    struct Measures;
    // The layout's steps. The headings return the index of the score heading; the rows
    // whether a letter was typed as a score, which clears that heading.
    std::size_t PlaceHeadings(ReportLayout& layout, PageCursor& cursor, const Measures& m) const;
    bool PlaceRows(ReportLayout& layout, PageCursor& cursor, const Measures& m) const;
    void PlaceNotesAndScale(PageCursor& cursor, const Measures& m) const;
    // Maximum points, class average and percent average as the report writes them.
    QString MaximumText() const;
    QString AverageText() const;
    QString PercentAverageText() const;
    QStringList NotePieces() const;
    bool Traditional() const;

    const CGDoc& m_doc;
    ReportRequest m_request;
    const CGBCategory* m_category = nullptr;
    const CGBAssignRecord* m_record = nullptr;
    const CGBCellRecord* m_idCell = nullptr;
    const CGBCellRecord* m_maximumCell = nullptr;
    float m_maximum = 0; // the maximum points as a number; 0 when missing or not numeric
};
