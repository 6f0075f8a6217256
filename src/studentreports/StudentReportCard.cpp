/*
 * Builds a student's report in two variants, the Student Report and the letter to the parents,
 * which differ in the title and in the lines the letter adds at its end. Layout lets
 * StudentReportBody choose the form and place the subjects, then passes the same PageCursor
 * through the closing parts, so each starts where the one before stopped. WriteHtml takes the
 * figures from StudentReportPage instead. Without a student m_student stays null, and the public
 * methods test that before they use m_doc. Kind() offers the report to the program through
 * callbacks that build a card for each call.
 */
#include "studentreports/StudentReportCard.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/GradeScales.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/PageCursor.h"
#include "reports/ReportKind.h"
#include "reports/ReportLabels.h"
#include "reports/WrapText.h"
#include "resources/ContextBarIds.h"
#include "studentreports/StudentReportBody.h"
#include "studentreports/StudentReportFigures.h"
#include "studentreports/StudentReportPage.h"
#include "studentreports/StudentReportPart.h"

namespace {

const QString kCardSelectStudent = QStringLiteral("Please select a student.");
constexpr int kCardTeacherX = 300;

} // namespace

StudentReportCard::StudentReportCard(const ReportRequest& request, Variant variant)
    : m_request(request)
    , m_variant(variant)
    , m_student(StudentReportPart::Student(request))
{
    // m_doc and the language are set only with a student, so m_student stands as the test for
    // both.
    if (!m_student)
        return;
    m_doc = request.doc;
    m_secondLanguage = m_student->m_secondLanguage != 0;
}

// Names the first listed subject whose "Summary" lacks a row for the student; an empty string
// means that there is none or that no student was found.
QString StudentReportCard::SubjectWithoutGrades() const
{
    if (!m_student)
        return {};
    const StudentReportFigures figures(m_request.student, m_request.excuseMissing);
    for (const auto& subject : m_doc->m_subjects) {
        if (StudentReportFigures::Lists(*m_doc, *subject) && !figures.HasRow(*subject))
            return subject->m_name;
    }
    return {};
}

ReportLayout StudentReportCard::Layout(const TextMeasurer& font, const PageMetrics& page) const
{
    const int lh = font.Height();
    ReportLayout layout = m_request.header.Start(lh);
    if (!m_student)
        return layout;
    const bool schoolLine = !m_request.header.school.isEmpty();
    // The title stands 7 lines down, or 8 with a school line, and the headings two lines lower.
    // That is also where FirstLine starts the cursor: at a line height of 16, (7 + 2) * 16 = 144 =
    // 9 * 16. These numbers have to change together.
    layout.bodyTop = (schoolLine ? 8 : 7) * lh;

    StudentReportBody body(*m_doc, m_request.student, m_request.excuseMissing, font, page);
    const StudentReportGeometry& g = body.Geometry();
    const QString name = StudentReportPart::TitleName(*m_doc, *m_student);
    if (m_variant == Variant::Letter) {
        const QString title = ReportLabels::Text(ReportLabels::ToTheParentsOf, m_secondLanguage) + name + QLatin1Char(':');
        layout.header.push_back(CGBTextCell::Set(title, font.Width(name), lh, g.kNameX, layout.bodyTop, CellKind::Label));
    } else {
        layout.header.push_back(StudentReportPart::TitleItem(ReportLabels::Text(ReportLabels::StudentReport, m_secondLanguage),
            name, font, g.nameWidth + 6 * g.numberWidth, layout.bodyTop));
    }
    // Choose comes before Lay because it also sets the line steps that Lay uses, and the same form
    // has to reach both calls so that the headings match the columns below them.
    const StudentReportBody::Form form = body.Choose();
    body.AddHeadings(layout.header, layout.bodyTop + 2 * lh, form, m_variant == Variant::Letter);

    PageCursor cursor(layout, page, StudentReportBody::FirstLine(lh, schoolLine));
    const StudentReportBody::Outcome outcome = body.Lay(form, layout, cursor);
    // The footnote is off here because PlaceLetterClosing prints it for the letter, from what Lay
    // reported.
    StudentReportPart::PlaceClosing(cursor, font, *m_doc, *m_student,
        {.footnote = false, .attendance = StudentReportPart::AttendanceShown::WhenNotEmpty});
    if (m_doc->m_standardsBased)
        PlaceGradingScale(cursor, font);
    if (m_variant == Variant::Letter)
        PlaceLetterClosing(layout, cursor, font, outcome.lowestDropped);
    layout.contentHeight = cursor.y;
    return layout;
}

void StudentReportCard::PlaceGradingScale(PageCursor& cursor, const TextMeasurer& font) const
{
    // Only a standards-based class prints its scale: the class's rubric, whatever the subject.
    const QString scale = GradeScales::GradingScaleTextOf(*m_doc, nullptr, m_secondLanguage);
    // Each entry is wrapped by itself, so a long one runs on in lines of its own; a text that
    // yields no lines places nothing.
    for (const QString& line : GradingScaleLines(scale)) {
        const CGBTextCell cell = CGBTextCell::Set(line, StudentReportPart::kCommentWidth, 0, StudentReportGeometry::kNameX,
            cursor.y, CellKind::Label);
        cursor.PlaceLines(cell, WrapText(line, cell.box.Width() + 2, font, WrapRule::Words));
    }
}

void StudentReportCard::PlaceLetterClosing(ReportLayout& layout, PageCursor& cursor, const TextMeasurer& font,
    bool lowestDropped) const
{
    const int lh = font.Height();
    const bool traditional = !m_doc->m_standardsBased;
    const bool footnote = traditional && lowestDropped;
    // The closing lines stay together on one page.
    cursor.y += lh;
    cursor.BreakUnlessFits((footnote ? 2 * lh : 0) + (traditional ? 5 * lh : 0) + 3 * lh);
    int y = cursor.y;
    const auto add = [&](const QString& text, int width, int x, std::uint32_t kind) {
        layout.body.push_back(CGBTextCell::Set(text, width, lh, x, y, kind));
    };
    if (footnote) {
        add(ReportLabels::Text(ReportLabels::LowestNotIncluded, m_secondLanguage), 400, StudentReportGeometry::kNameX,
            CellKind::Label);
        y += lh + lh / 2;
    }
    if (traditional) {
        add(m_request.header.teacher, 100, kCardTeacherX, CellKind::TeacherSignature);
        y += lh;
        add(m_request.header.phone, 100, kCardTeacherX, CellKind::TeacherPhone);
        y += 3 * lh;
    }
    const QString parent = ReportLabels::Text(ReportLabels::ParentSignature, m_secondLanguage);
    add(parent, font.Width(parent) + 10, StudentReportGeometry::kNameX, CellKind::ParentSignature);
    y += 2 * lh;
    const QString student = ReportLabels::Text(ReportLabels::StudentSignature, m_secondLanguage);
    add(student, font.Width(student) + 10, StudentReportGeometry::kNameX, CellKind::StudentSignature);
    // y is still on the student's signature line, so this leaves room for that line and four empty
    // ones under it.
    cursor.y = y + 5 * lh;
}

void StudentReportCard::WriteHtml(CGBHTMLFile& html) const
{
    html.BeginStyle(CGBHTMLFile::AlignLeft, 0, 0, -1);
    m_request.header.WriteLines(html);
    if (!m_student)
        return;
    html.WriteLineBreak();
    const QString name = StudentReportPart::TitleName(*m_doc, *m_student);
    html.WriteLines(m_variant == Variant::Letter
            ? ReportLabels::Text(ReportLabels::ToTheParentsOf, m_secondLanguage) + name + QLatin1Char(':')
            : ReportLabels::Line(ReportLabels::StudentReport, m_secondLanguage) + name);
    const StudentReportPage page(*m_doc, m_request.student, m_request.excuseMissing);
    if (m_doc->m_standardsBased)
        page.WriteStandardsBody(html);
    else
        page.WritePointsBody(html);
    if (m_variant == Variant::Letter) {
        html.WriteLines(ReportLabels::Text(ReportLabels::ParentSignature, m_secondLanguage)
            + QStringLiteral(" ___________________________________"));
        html.WriteLineBreak();
        html.WriteLines(ReportLabels::Text(ReportLabels::StudentSignature, m_secondLanguage)
            + QStringLiteral(" ___________________________________  Date: _____________"));
        html.WriteLineBreak();
    }
    if (m_doc->m_standardsBased)
        page.WriteGradingScale(html);
    html.EndStyle();
}

QString StudentReportCard::FileName() const
{
    return m_student ? StudentReportPart::PageFileName(m_student->NameUnmarked(), StudentReportPart::Page::Report) : QString();
}

// Cuts the scale text into a heading, up to and including the first colon, and one line for each
// entry closed by a semicolon. "Scale: A=90;B=80;" gives "Scale:", " A=90" and "B=80": spaces stay
// and the semicolons go. Text after the last semicolon is not returned, and a text without a colon
// gives no lines at all.
QStringList StudentReportCard::GradingScaleLines(const QString& scale)
{
    const qsizetype colon = scale.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    QStringList lines{scale.left(colon + 1)};
    qsizetype from = colon + 1;
    for (qsizetype end = scale.indexOf(QLatin1Char(';'), from); end >= 0; end = scale.indexOf(QLatin1Char(';'), from)) {
        lines << scale.mid(from, end - from);
        // Moving past the semicolon keeps the search from finding it again; two in a row give an
        // empty line.
        from = end + 1;
    }
    return lines;
}

const ReportKind& StudentReportCard::Kind()
{
    // Built once, on the first call, and returned by reference from then on. The callbacks make a
    // card without naming a variant, so the constructor's default decides what they show.
    static const ReportKind kind{
        .name = QStringLiteral("student"),
        .description = QStringLiteral("the Student Report of one student over every subject chosen for reports"),
        .tab = QStringLiteral("Student Report"),
        .tabPlace = 4,
        .contextBar = CONTEXT_BAR_STUDENT_CARD,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .allSubjects = true,
        .readsGrades = true,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics& page) {
            return StudentReportCard(request).Layout(font, page);
        },
        .refusal = [](const ReportRequest& request) {
            return StudentReportPart::Student(request) ? QString() : kCardSelectStudent;
        },
        .writePage = [](CGBHTMLFile& html, const ReportRequest& request) { StudentReportCard(request).WriteHtml(html); },
        .pageName = [](const ReportRequest& request) { return StudentReportCard(request).FileName(); },
        .chosenSubjects = true,
        .mail = {.place = 1, .title = QStringLiteral("Student Report")},
        .collate = {.place = 3, .title = QStringLiteral("Student Report")},
        // A standards-based class has no report card #1: its report cards are Student Reports.
        .webPosts = {{.upload = ReportKind::Upload::StudentReports, .title = QStringLiteral("Student Report"), .page = 2},
            {.upload = ReportKind::Upload::ReportCards, .grading = ReportKind::Grading::StandardsBased,
                .title = QStringLiteral("Report Card"), .page = 2}},
    };
    return kind;
}
