#include "studentreports/ReportCard1.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/TextMeasurer.h"
#include "reports/CGBHTMLFile.h"
#include "reports/PageCursor.h"
#include "reports/ReportKind.h"
#include "reports/ReportLabels.h"
#include "resources/CommandIds.h"
#include "resources/ContextBarIds.h"
#include "studentreports/CardRule.h"
#include "studentreports/ReportCardGrades.h"
#include "reports/ReportHeader.h"
#include "studentreports/StudentReportPart.h"

namespace {

constexpr int kCard1SubjectX = 41;
constexpr int kCard1TableWidth = 500;
const QString kCard1Rule = QStringLiteral(
    "<table  width=\"585\" ><tr><td width=\"615\"  valign=\"top\"> <hr></td></tr></table>");

bool Card1HasCategories(const CGBSubject& subject)
{
    return std::int16_t(subject.m_categoryCount) > 0;
}

} // namespace

const QString ReportCard1::kSelectStudent = QStringLiteral("Please select a student.");

// The card's columns, from the width of "0" in the report font.
struct ReportCard1::Measures {
    int lh = 0;
    int indentX = 0;
    int nameWidth = 0;
    int numberWidth = 0;
    int percentX = 0;
    int letterX = 0;

    explicit Measures(const TextMeasurer& font)
        : lh(font.Height())
    {
        const int d = font.Width(QStringLiteral("0"));
        indentX = 5 * (d + 3);
        nameWidth = 15 * (d + 3);
        numberWidth = 5 * d;
        percentX = indentX + nameWidth + 15 * d + 2 * numberWidth;
        letterX = percentX - font.Width(QStringLiteral(".0%"));
    }
};

ReportCard1::ReportCard1(const ReportRequest& request, Periods periods)
    : m_request(request)
    , m_student(StudentReportPart::Student(request))
    , m_previousTermsChosen(periods == Periods::Always)
{
    if (m_student)
        m_secondLanguage = m_student->m_secondLanguage != 0;
    const Profile* profile = AppState::Global().profile;
    if (profile && periods == Periods::AsChosen)
        m_previousTermsChosen = profile->Int(ProfileKey::ReportCardPreviousTerms) != 0;
}

bool ReportCard1::ShowsPeriods() const
{
    return m_request.doc && m_request.doc->m_previousTermCount > 0 && m_previousTermsChosen;
}

QString ReportCard1::FileName() const
{
    return m_student ? StudentReportPart::PageFileName(m_student->m_name, StudentReportPart::Page::Report) : QString();
}

QString ReportCard1::Title() const
{
    return StudentReportPart::TitleText(ReportLabels::Text(ReportLabels::ReportCard, m_secondLanguage),
        StudentReportPart::TitleName(*m_request.doc, *m_student));
}

QString ReportCard1::PeriodLabel(int period, int weight) const
{
    return ReportLabels::Text(ReportLabels::Percent, m_secondLanguage) + QStringLiteral(" (Term ")
        + QString::number(period + 1) + QStringLiteral(" weight: ") + QString::number(weight) + QStringLiteral("):  ");
}

bool ReportCard1::PlaceSubject(ReportLayout& layout, PageCursor& cursor, const Measures& m, const CGBSubject& subject,
    bool last) const
{
    const ReportCardGrades grades(*m_request.doc, subject, m_request.student);
    int& y = cursor.y;
    const auto label = [&](const QString& text) {
        layout.body.push_back(CGBTextCell::Set(text, m.nameWidth, m.lh, m.indentX, y, CellKind::Label));
    };
    const auto value = [&](const std::optional<QString>& text, int x) {
        if (text)
            layout.body.push_back(CGBTextCell::Set(*text, m.numberWidth, m.lh, x, y, CellKind::Value));
    };
    const QString letterLabel = ReportLabels::Line(ReportLabels::LetterGrade, m_secondLanguage);
    if (!ShowsPeriods()) {
        label(ReportLabels::Line(ReportLabels::Percent, m_secondLanguage));
        if (!grades.Located())
            return true;
        value(grades.Average(), m.percentX);
        y += m.lh;
        label(letterLabel);
        if (!grades.LetterLocated())
            return false;
        value(grades.Letter(), m.letterX);
        y += 3 * m.lh;
        if (!last)
            cursor.BreakUnlessFits(5 * m.lh + 2);
        return true;
    }
    if (!grades.Located())
        return false;
    const int periods = grades.PreviousTerms();
    for (int j = 0; j <= periods; ++j) {
        const std::optional<int> weight = grades.TermWeight(j);
        if (!weight)
            break;
        label(PeriodLabel(j, *weight));
        value(j == periods ? grades.Average() : grades.TermAverage(j), m.percentX);
        y += m.lh;
        label(letterLabel);
        value(j == periods ? grades.Letter() : grades.TermLetter(j), m.letterX);
        if (j < periods)
            y += m.lh * 3 / 2;
    }
    y += 2 * m.lh;
    if (!last)
        cursor.BreakUnlessFits(5 * m.lh + 2);
    label(QStringLiteral("Average: "));
    value(grades.TermAverage(periods), m.percentX);
    y += m.lh;
    label(letterLabel);
    value(grades.TermLetter(periods), m.letterX);
    y += m.lh;
    return true;
}

ReportLayout ReportCard1::Layout(const TextMeasurer& font, const PageMetrics& page) const
{
    const Measures m(font);
    ReportLayout layout = m_request.header.Start(m.lh);
    if (!IsValid())
        return layout;
    ReportCardGrades::CalculateAll(m_request);
    const CGDoc& doc = *m_request.doc;
    layout.header.push_back(StudentReportPart::TitleItem(ReportLabels::Text(ReportLabels::ReportCard, m_secondLanguage),
        StudentReportPart::TitleName(doc, *m_student), font, m.nameWidth + 6 * m.numberWidth, layout.bodyTop));
    PageCursor cursor(layout, page, layout.bodyTop + m.lh);
    const auto& subjects = doc.m_subjects;
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        if (!subjects[i] || !Card1HasCategories(*subjects[i]))
            continue;
        cursor.y += i <= 2 ? m.lh * 3 / 2 : m.lh + 2;
        // The subject's name between two rules that reach the end of the percent column.
        const int ruleLeft = kCard1SubjectX - 4;
        const int ruleRight = m.percentX + m.numberWidth;
        layout.body.push_back(CGBTextCell::Set(subjects[i]->m_name, m.nameWidth, m.lh, kCard1SubjectX, cursor.y,
            CellKind::SubjectHeading));
        layout.body.push_back(CardRule(ruleLeft, cursor.y - 2, ruleRight, cursor.y - 2));
        layout.body.push_back(CardRule(ruleLeft, cursor.y + m.lh + 2, ruleRight, cursor.y + m.lh + 2));
        cursor.y += m.lh * 3 / 2;
        if (!PlaceSubject(layout, cursor, m, *subjects[i], i + 1 == subjects.size())) {
            layout.contentHeight = cursor.y + 2 * m.lh;
            return layout;
        }
    }
    if (ShowsPeriods())
        cursor.y += 3 * m.lh;
    StudentReportPart::PlaceClosing(cursor, font, doc, *m_student,
        {.footnote = false, .attendance = StudentReportPart::AttendanceShown::WhenNotEmpty});
    layout.contentHeight = cursor.y + 2 * m.lh;
    return layout;
}

bool ReportCard1::WriteSubject(CGBHTMLFile& html, const CGBSubject& subject) const
{
    const ReportCardGrades grades(*m_request.doc, subject, m_request.student);
    const auto row = [&](const QString& label, const std::optional<QString>& value) {
        html.BeginRow(CGBHTMLFile::AlignLeft);
        html.WriteCell(label, CGBHTMLFile::AlignLeft, 0, -1);
        if (value)
            html.WriteCell(*value, CGBHTMLFile::AlignLeft, 0, -1);
        html.EndRow();
    };
    const QString letterLabel = ReportLabels::Line(ReportLabels::LetterGrade, m_secondLanguage);
    if (!ShowsPeriods()) {
        if (!grades.Located())
            return false;
        row(ReportLabels::Line(ReportLabels::Percent, m_secondLanguage), grades.Average());
        if (!grades.LetterLocated())
            return false;
        row(letterLabel, grades.Letter());
        return true;
    }
    const int periods = grades.PreviousTerms();
    for (int j = 0; j <= periods; ++j) {
        const std::optional<int> weight = grades.TermWeight(j);
        if (!weight)
            break;
        row(PeriodLabel(j, *weight), j == periods ? grades.Average() : grades.TermAverage(j));
        row(letterLabel, j == periods ? grades.Letter() : grades.TermLetter(j));
    }
    row(QStringLiteral("Average: "), grades.TermAverage(periods));
    row(letterLabel, grades.TermLetter(periods));
    return true;
}

void ReportCard1::WriteHtml(CGBHTMLFile& html) const
{
    html.BeginStyle(CGBHTMLFile::AlignLeft, CGBHTMLFile::StyleNormal, CGBHTMLFile::FaceArial, -1);
    m_request.header.WriteLines(html);
    html.WriteLineBreak();
    if (!IsValid()) {
        html.EndStyle();
        return;
    }
    ReportCardGrades::CalculateAll(m_request);
    html.WriteLines(Title());
    const CGDoc& doc = *m_request.doc;
    bool whole = true;
    for (const auto& subject : doc.m_subjects) {
        if (!subject || !Card1HasCategories(*subject))
            continue;
        html.WriteRaw(kCard1Rule);
        html.WriteLines(subject->m_name);
        html.WriteRaw(kCard1Rule);
        html.BeginTable(kCard1TableWidth, CGBHTMLFile::AlignNone, 0, 0);
        whole = WriteSubject(html, *subject);
        html.EndTable();
        if (!whole)
            break;
    }
    if (whole) {
        html.WriteLineBreak();
        StudentReportPart::WriteClosing(html, doc, *m_student, false);
    }
    html.EndStyle();
}

namespace {

ReportKind Card1Kind(const char* name, const char* description, const char* tab, ReportKind::Grading grading,
    int command, ReportKind::Listing collate, std::vector<ReportKind::WebPost> posts)
{
    return {
        .name = QString::fromLatin1(name),
        .description = QString::fromLatin1(description),
        .tab = QString::fromLatin1(tab),
        .grading = grading,
        .command = command,
        .contextBar = CONTEXT_BAR_REPORT_CARD1,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .allSubjects = true,
        .layout = [](const ReportRequest& request, const TextMeasurer& font, const PageMetrics& page) {
            return ReportCard1(request).Layout(font, page);
        },
        .refusal = [](const ReportRequest& request) {
            return ReportCard1(request).IsValid() ? QString() : ReportCard1::kSelectStudent;
        },
        .writePage = [](CGBHTMLFile& html, const ReportRequest& request) { ReportCard1(request).WriteHtml(html); },
        .pageName = [](const ReportRequest& request) { return ReportCard1(request).FileName(); },
        .collate = std::move(collate),
        .webPosts = std::move(posts),
    };
}

} // namespace

const ReportKind& ReportCard1::Kind()
{
    static const ReportKind kind = Card1Kind("card1", "report card #1 of one student, by grading period",
        "Report Card #1", ReportKind::Grading::Traditional, ID_REPORT_CARD1,
        {.place = 1, .title = QStringLiteral("Report Card 1")},
        {{.upload = ReportKind::Upload::ReportCards, .title = QStringLiteral("Report Card"), .page = 2}});
    return kind;
}

const ReportKind& ReportCard1::StandardsKind()
{
    static const ReportKind kind = Card1Kind("card", "the Report Card of one student of a standards-based class",
        "Report Card", ReportKind::Grading::StandardsBased, ID_REPORT_CARD_STANDARDS, {}, {});
    return kind;
}
