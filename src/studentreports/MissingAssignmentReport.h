#pragma once

#include "reports/ReportLayout.h"
#include "reports/ReportRequest.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class CGBCategory;
class CGBHTMLFile;
class CGBStudentRecord;
class CGBSubject;
class MissingAssignmentChoice;
class PageCursor;
class TextMeasurer;
struct ReportKind;

// The assignments one student has not turned in, subject by subject (the subjects chosen
// for reports) and category by category, and, when the teacher shows them, those turned in
// late or incomplete; as a laid-out page and as a web page.
class MissingAssignmentReport
{
public:
    explicit MissingAssignmentReport(const ReportRequest& request);
    static const ReportKind& Kind();

    bool IsValid() const { return m_student != nullptr; }
    // The late-and-incomplete section is shown ("Settings"/"displayIncompleteLate").
    bool ShowsLateIncomplete() const { return m_lateIncomplete; }
    QString FileName() const;
    ReportLayout Layout(const TextMeasurer& font, const PageMetrics& page) const;
    void WriteHtml(CGBHTMLFile& html) const;

private:
    struct Measures;
    // The texts of one category's lines in a section; none: the section's "none" line.
    using CategoryLines = std::function<QStringList(const CGBCategory&, const MissingAssignmentChoice&)>;
    void PlaceLine(
        ReportLayout& layout, PageCursor& cursor, const Measures& m, const QString& text, int x, std::uint32_t kind) const;
    // Every subject chosen for reports with its categories and their lines, `categoryGap`
    // below each category.
    void PlaceSubjects(ReportLayout& layout, PageCursor& cursor, const Measures& m, const CategoryLines& lines,
        const QString& none, int categoryGap) const;
    void PlaceMissing(ReportLayout& layout, PageCursor& cursor, const Measures& m) const;
    void PlaceLateIncomplete(ReportLayout& layout, PageCursor& cursor, const Measures& m) const;
    // A subject's name, underlined, heading its categories in either section.
    static void WriteSubjectRow(CGBHTMLFile& html, const QString& name);
    void WriteMissing(CGBHTMLFile& html) const;
    void WriteLateIncomplete(CGBHTMLFile& html) const;
    QString LateLine(const CGBCategory& category, int column, bool incomplete, bool withPoints) const;

    ReportRequest m_request;
    const CGBStudentRecord* m_student = nullptr;
    bool m_lateIncomplete = false;
    bool m_standardsBased = false;
};
