/*
 * Lists one student's missing assignments, and the late and incomplete ones when the profile asks
 * for them, as a paged layout and as rows of an HTML table. Both outputs walk the subjects
 * selected for reports, then their categories, and ask a MissingAssignmentChoice which columns to
 * name. In the layout a PageCursor carries the vertical position from line to line, so lines must
 * be placed from top to bottom. The HTML writers add rows to a table that WriteHtml has already
 * opened. Kind ties both outputs to a descriptor whose callbacks build a report from the request.
 */
#include "studentreports/MissingAssignmentReport.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/Profile.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/PageCursor.h"
#include "reports/ReportKind.h"
#include "reports/ReportLabels.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "studentreports/MissingAssignmentChoice.h"
#include "studentreports/ReportCard1.h"
#include "reports/ReportHeader.h"
#include "studentreports/StudentReportPart.h"

namespace {

constexpr int kMissingSubjectX = 43;
// Categories stand 20 units to the right of their subject.
constexpr int kMissingCategoryX = 63;
const QString kMissingComplete = QStringLiteral("[Complete]");
const QString kNoLateIncomplete = QStringLiteral("[No Late or Incomplete Assignments]");
const QString kLateIncompleteHeading = QStringLiteral("Late and Incomplete Assignments:");

// The real categories of a subject, in order.
std::vector<const CGBCategory*> MissingRealCategories(const CGBSubject& subject)
{
    std::vector<const CGBCategory*> categories;
    // Starts at 1 because slot 0 is not one of the real categories; null slots are dropped too, so
    // a place in the result is not a category index.
    for (std::size_t c = 1; c < subject.m_categories.size(); ++c) {
        if (subject.m_categories[c])
            categories.push_back(subject.m_categories[c]);
    }
    return categories;
}

} // namespace

// Sizes taken once from the font and used for the whole layout: the line height, and the left edge
// and width of the assignment lines. A "0" that is 7 wide gives lineX 5 * 10 + 25 = 75 and
// lineWidth 15 * 10 = 150.
struct MissingAssignmentReport::Measures {
    int lh = 0;
    int lineX = 0;
    int lineWidth = 0;

    explicit Measures(const TextMeasurer& font)
        : lh(font.Height())
    {
        const int d = font.Width(QStringLiteral("0"));
        lineX = 5 * (d + 3) + 25;
        lineWidth = 15 * (d + 3);
    }
};

MissingAssignmentReport::MissingAssignmentReport(const ReportRequest& request)
    : m_request(request)
    , m_student(StudentReportPart::Student(request))
{
    // Without a profile the member keeps its initial value.
    if (const Profile* profile = request.profile)
        m_lateIncomplete = profile->Int(ProfileKey::ReportLateIncomplete) != 0;
    // A request without a document counts as not standards-based, and the pointer is not followed.
    m_standardsBased = request.doc && request.doc->m_standardsBased;
}

QString MissingAssignmentReport::FileName() const
{
    // Without a student the name is empty.
    return m_student ? StudentReportPart::PageFileName(m_student->NameUnmarked(), StudentReportPart::Page::MissingAssignments)
                     : QString();
}

QString MissingAssignmentReport::LateLine(const CGBCategory& category, int column, bool incomplete, bool withPoints) const
{
    // Builds its own choice for the category, so a caller needs to pass just the column and its
    // state. The request's document is used unchecked, so it must be there.
    const MissingAssignmentChoice choice(category, m_request.student, m_request.doc->m_studentCount);
    return (incomplete ? QStringLiteral("Incomplete Assignment: ") : QStringLiteral("Late Assignment: "))
        + choice.Describe(column, withPoints);
}

void MissingAssignmentReport::PlaceLine(
    ReportLayout& layout, PageCursor& cursor, const Measures& m, const QString& text, int x, std::uint32_t kind) const
{
    // Must come before cursor.y is read: a page break moves the cursor, and the line would
    // otherwise be placed at its old position.
    cursor.BreakUnlessFits(m.lh);
    layout.body.push_back(CGBTextCell::Set(text, m.lineWidth, m.lh, x, cursor.y, kind));
    cursor.y += m.lh;
}

// The walk shared by both sections. `lines` supplies the texts for one category, `none` is the
// line shown when it supplies nothing, and `categoryGap` is the space added after each category.
// Everything goes through PlaceLine, so a page may break between any two lines.
void MissingAssignmentReport::PlaceSubjects(ReportLayout& layout, PageCursor& cursor, const Measures& m,
    const CategoryLines& lines, const QString& none, int categoryGap) const
{
    const CGDoc& doc = *m_request.doc;
    for (const auto& subject : doc.m_subjects) {
        // A null or unselected subject leaves no trace, not even its name.
        if (!subject || !subject->m_selectedForReports)
            continue;
        PlaceLine(layout, cursor, m, subject->m_name, kMissingSubjectX, CellKind::Underlined);
        for (const CGBCategory* category : MissingRealCategories(*subject)) {
            PlaceLine(layout, cursor, m, category->GetName(), kMissingCategoryX, CellKind::Label);
            const QStringList texts
                = lines(*category, MissingAssignmentChoice(*category, m_request.student, doc.m_studentCount));
            for (const QString& text : texts)
                PlaceLine(layout, cursor, m, text, m.lineX, CellKind::Label);
            // A category is never left bare under its name: with no texts it gets this one line.
            if (texts.isEmpty())
                PlaceLine(layout, cursor, m, none, m.lineX, CellKind::Label);
            cursor.y += categoryGap;
        }
    }
}

void MissingAssignmentReport::PlaceMissing(ReportLayout& layout, PageCursor& cursor, const Measures& m) const
{
    // The category goes unused here, since the choice already knows it; the parameter is there
    // because PlaceSubjects calls both sections' functions in the same way.
    const auto missing = [this](const CGBCategory&, const MissingAssignmentChoice& choice) {
        QStringList texts;
        // A standards-based class gets its assignments without the points.
        for (const auto& assignment : choice.Missing())
            texts.append(QStringLiteral("Assignment: ") + choice.Describe(assignment.column, !m_standardsBased));
        return texts;
    };
    // One blank line follows each category; the late and incomplete section passes 0 and sets its
    // categories close together.
    PlaceSubjects(layout, cursor, m, missing, kMissingComplete, m.lh);
}

void MissingAssignmentReport::PlaceLateIncomplete(ReportLayout& layout, PageCursor& cursor, const Measures& m) const
{
    const auto marked = [this](const CGBCategory& category, const MissingAssignmentChoice& choice) {
        QStringList texts;
        for (const auto& assignment : choice.LateOrIncomplete())
            texts.append(LateLine(category, assignment.column,
                assignment.state == MissingAssignmentChoice::State::Incomplete, !m_standardsBased));
        return texts;
    };
    // Two blank lines part this section from the missing assignments, so it has to be placed after
    // them.
    cursor.y += 2 * m.lh;
    PlaceLine(layout, cursor, m, kLateIncompleteHeading, kMissingCategoryX, CellKind::Label);
    cursor.y += m.lh;
    PlaceSubjects(layout, cursor, m, marked, kNoLateIncomplete, 0);
    // Takes back one line from the end. Layout adds two lines below the cursor, so the content
    // then ends one line under the last text.
    cursor.y -= m.lh;
}

ReportLayout MissingAssignmentReport::Layout(const TextMeasurer& font, const PageMetrics& page) const
{
    const Measures m(font);
    ReportLayout layout = m_request.header.Start(m.lh);
    // Without a valid request the layout holds just what the report header put in it; the code
    // below follows the student and document pointers and must not be reached.
    if (!IsValid())
        return layout;
    const bool secondLanguage = m_student->m_secondLanguage != 0;
    const QString name = StudentReportPart::TitleName(*m_request.doc, *m_student);
    // The title goes into the layout's header cells, not the body cells that PlaceLine fills.
    layout.header.push_back(CGBTextCell::Set(
        StudentReportPart::TitleText(ReportLabels::Text(ReportLabels::MissingAssignments, secondLanguage), name),
        font.Width(name), m.lh, kMissingSubjectX, layout.bodyTop, CellKind::StudentTitle));
    // The body starts three lines below the title's top: with a line height of 16 and a bodyTop of
    // 100, the first subject stands at 148.
    PageCursor cursor(layout, page, layout.bodyTop + 3 * m.lh);
    PlaceMissing(layout, cursor, m);
    if (m_lateIncomplete)
        PlaceLateIncomplete(layout, cursor, m);
    // Read after both sections, when the cursor stands at the end of what they placed.
    layout.contentHeight = cursor.y + 2 * m.lh;
    return layout;
}

void MissingAssignmentReport::WriteSubjectRow(CGBHTMLFile& html, const QString& name)
{
    html.BeginRow(CGBHTMLFile::AlignLeft);
    html.WriteUnderlinedCell(name, CGBHTMLFile::AlignLeft, -1);
    html.EndRow();
}

void MissingAssignmentReport::WriteMissing(CGBHTMLFile& html) const
{
    const CGDoc& doc = *m_request.doc;
    // Each text gets a table row of its own, so the alignment alone sets assignments apart from
    // category names.
    const auto row = [&html](const QString& text, int align) {
        html.BeginRow(CGBHTMLFile::AlignLeft);
        html.WriteCell(text, align, 0, -1);
        html.EndRow();
    };
    // The category count is read as a signed 16-bit number, so 0 and a count such as 0xFFFF, read
    // as -1, both skip the subject before its name is written.
    for (const auto& subject : doc.m_subjects) {
        // Only the subjects chosen for the report, as on paper. A subject without
        // categories lists nothing; the subjects after it still do.
        if (!subject || !subject->m_selectedForReports || std::int16_t(subject->m_categoryCount) <= 0)
            continue;
        WriteSubjectRow(html, subject->m_name);
        for (const CGBCategory* category : MissingRealCategories(*subject)) {
            row(category->GetName(), CGBHTMLFile::AlignLeft);
            const MissingAssignmentChoice choice(*category, m_request.student, doc.m_studentCount);
            const auto missing = choice.Missing();
            // The web page gives the name alone, indented by four spaces, where the paper line
            // from Describe adds the date and points.
            for (const auto& assignment : missing)
                row(QStringLiteral("    ") + choice.Name(assignment.column),
                    CGBHTMLFile::AlignRight);
            if (missing.empty())
                row(kMissingComplete, CGBHTMLFile::AlignRight);
        }
    }
}

void MissingAssignmentReport::WriteLateIncomplete(CGBHTMLFile& html) const
{
    const CGDoc& doc = *m_request.doc;
    const auto row = [&html](const QString& text, int align) {
        html.BeginRow(CGBHTMLFile::AlignLeft);
        // A null text makes a row without a cell, used as a blank line. The test is isNull, not
        // isEmpty, so an empty text that is not null still gets its cell.
        if (!text.isNull())
            html.WriteCell(text, align, 0, -1);
        html.EndRow();
    };
    row(QString(), 0);
    row(kLateIncompleteHeading, CGBHTMLFile::AlignLeft);
    for (const auto& subject : doc.m_subjects) {
        if (!subject || !subject->m_selectedForReports)
            continue;
        row(QString(), 0);
        WriteSubjectRow(html, subject->m_name);
        for (const CGBCategory* category : MissingRealCategories(*subject)) {
            row(QString(), 0);
            row(category->GetName(), CGBHTMLFile::AlignLeft);
            // Unlike WriteMissing, this section also names a selected subject that has no
            // categories.
            const auto marked = MissingAssignmentChoice(*category, m_request.student, doc.m_studentCount).LateOrIncomplete();
            for (const auto& assignment : marked)
                row(LateLine(*category, assignment.column, assignment.state == MissingAssignmentChoice::State::Incomplete, true),
                    CGBHTMLFile::AlignRight);
            if (marked.empty())
                row(kNoLateIncomplete, CGBHTMLFile::AlignLeft);
        }
    }
}

void MissingAssignmentReport::WriteHtml(CGBHTMLFile& html) const
{
    // Opened and closed outside the validity check, so the style is balanced even when there is no
    // student to report on.
    html.BeginStyle(CGBHTMLFile::AlignLeft, CGBHTMLFile::StyleNormal, CGBHTMLFile::FaceArial, -1);
    m_request.header.WriteLines(html);
    html.WriteLineBreak();
    if (IsValid()) {
        html.WriteLines(StudentReportPart::TitleText(
            ReportLabels::Text(ReportLabels::StudentReport, m_student->m_secondLanguage != 0),
            StudentReportPart::TitleName(*m_request.doc, *m_student)));
        // Both writers put bare rows into this one table, so they must run between BeginTable and
        // EndTable.
        html.BeginTable(200, CGBHTMLFile::AlignLeft, 0, 0);
        WriteMissing(html);
        if (m_lateIncomplete)
            WriteLateIncomplete(html);
        html.EndTable();
    }
    html.EndStyle();
}

const ReportKind& MissingAssignmentReport::Kind()
{
    // Built at the first call and shared from then on, so the returned reference stays good for
    // the program's life. The named fields must keep the order in which ReportKind declares them,
    // or the initializer does not compile.
    static const ReportKind kind{
        .name = QStringLiteral("missing"),
        .description = QStringLiteral("the missing (and late and incomplete) assignments of one student"),
        .tab = QStringLiteral("Missing Assignments"),
        .tabPlace = 9,
        .command = ID_MISSING_ASSIGNMENTS_REPORT,
        .contextBar = CONTEXT_BAR_MISSING,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .allSubjects = true,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics& page) {
            // The report is a temporary built from the request, so nothing is carried over from
            // one callback to the next.
            return MissingAssignmentReport(request).Layout(font, page);
        },
        .refusal = [](const ReportRequest& request) {
            // An empty text means there is nothing to refuse; otherwise the text is the one
            // ReportCard1 keeps for a missing student.
            return MissingAssignmentReport(request).IsValid() ? QString() : ReportCard1::kSelectStudent;
        },
        .writePage = [](CGBHTMLFile& html, const ReportRequest& request) { MissingAssignmentReport(request).WriteHtml(html); },
        .pageName = [](const ReportRequest& request) { return MissingAssignmentReport(request).FileName(); },
        .ownCommand = true,
        .mail = {.place = 3, .title = QStringLiteral("Missing Assignments")},
        .collate = {.place = 5, .title = QStringLiteral("Missing Assignment Report")},
        .webPosts = {{.upload = ReportKind::Upload::SubjectReports,
            .choice = {.place = 2, .uploadLabel = QStringLiteral("Missing Assignments"),
                .deleteLabel = QStringLiteral("Missing Assignments")},
            .title = QStringLiteral("Missing Assignment Report"), .page = 0}},
    };
    return kind;
}
