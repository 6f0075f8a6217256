/*
 * Produces one student's card in two stages: Rows() collects the labels, percents and letters of
 * the subjects, then Layout() turns them into positioned cells and WriteHtml() into tables. The
 * constructor settles whether earlier periods are wanted, and ShowsPeriods() combines that with
 * the class's count of previous terms. Rows() then gives a subject either one running grade or a
 * list of periods plus a combined average, and the presence of that combined average steers both
 * renderers. Without a student both stop after the report header. Two report kinds, traditional
 * and standards-based, share the same callbacks.
 */
#include "studentreports/ReportCard1.h"

#include "document/CGDoc.h"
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
#include "studentreports/CardRule.h"
#include "studentreports/ReportCardGrades.h"
#include "reports/ReportHeader.h"
#include "studentreports/StudentReportPart.h"

#include <optional>

namespace {

constexpr int kCard1SubjectX = 41;
constexpr int kCard1TableWidth = 500;
const QString kCard1Rule = QStringLiteral(
    "<table  width=\"585\" ><tr><td width=\"615\"  valign=\"top\"> <hr></td></tr></table>");

// The count is read as a signed 16-bit number, so one whose low 16 bits are 65535 becomes -1 and
// the subject is treated as having no categories.
bool Card1HasCategories(const CGBSubject& subject)
{
    return std::int16_t(subject.m_categoryCount) > 0;
}

} // namespace

// Report card #2 refuses with this same text, so a change here shows up in both cards.
const QString ReportCard1::kSelectStudent = QStringLiteral("Please select a student.");

// The card's columns, from the width of "0" in the report font.
struct ReportCard1::Measures {
    int lh = 0;
    int indentX = 0;
    int nameWidth = 0;
    int numberWidth = 0;
    int percentX = 0;
    int letterX = 0;

    // With a "0" 8 units wide and ".0%" 20 units wide: indentX is 5 * 11 = 55, nameWidth 15 * 11 =
    // 165, numberWidth 40, percentX 55 + 165 + 120 + 80 = 420 and letterX 420 - 20 = 400.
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
    // The stored choice is read only for AsChosen. With Always the initial true stands, and with
    // AsChosen but no profile the earlier periods stay hidden.
    if (request.profile && periods == Periods::AsChosen)
        m_previousTermsChosen = request.profile->Int(ProfileKey::ReportCardPreviousTerms) != 0;
}

bool ReportCard1::ShowsPeriods() const
{
    return m_request.doc && m_request.doc->m_previousTermCount > 0 && m_previousTermsChosen;
}

QString ReportCard1::FileName() const
{
    return m_student ? StudentReportPart::PageFileName(m_student->NameUnmarked(), StudentReportPart::Page::Report) : QString();
}

QString ReportCard1::Title() const
{
    return StudentReportPart::TitleText(ReportLabels::Text(ReportLabels::ReportCard, m_secondLanguage),
        StudentReportPart::TitleName(*m_request.doc, *m_student));
}

QString ReportCard1::PeriodLabel(int period, int weight) const
{
    // Periods count from 0 inside the code and from 1 for the reader: period 0 with weight 25 ends
    // in " (Term 1 weight: 25):  ".
    return ReportLabels::Text(ReportLabels::Percent, m_secondLanguage) + QStringLiteral(" (Term ")
        + QString::number(period + 1) + QStringLiteral(" weight: ") + QString::number(weight) + QStringLiteral("):  ");
}

// A percent and its letter grade, each on a line of its own.
struct ReportCard1::Grade {
    QString label; // the percent's label
    std::optional<QString> percent;
    std::optional<QString> letter;
    bool earlier = false; // an earlier period's, followed by the next period's
};

// One subject's figures, ready to render. If `combined` is empty, `periods` holds exactly one
// entry, which both renderers take with front(); if it is set, `periods` may even be empty,
// because the first weight can be missing.
struct ReportCard1::SubjectRows {
    QString name;
    std::size_t position = 0; // in the class's list of subjects
    bool last = false; // the class's last subject
    bool located = false; // the Summary holds the student's row
    // The running period alone or, when earlier periods show, each period in turn up to
    // the first without a weight.
    std::vector<Grade> periods;
    // When earlier periods show: the combined average.
    std::optional<Grade> combined;
};

std::vector<ReportCard1::SubjectRows> ReportCard1::Rows() const
{
    const CGDoc& doc = *m_request.doc;
    const auto& subjects = doc.m_subjects;
    std::vector<SubjectRows> rows;
    // `position` and `last` refer to the class's full list, skipped subjects included. If the
    // second of three subjects has no categories, the rows carry positions 0 and 2.
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        if (!subjects[i] || !Card1HasCategories(*subjects[i]))
            continue;
        const ReportCardGrades grades(doc, *subjects[i], m_request.student);
        SubjectRows subject { .name = subjects[i]->m_name,
            .position = i,
            .last = i + 1 == subjects.size(),
            .located = grades.Located(),
            .periods = {},
            .combined = std::nullopt };
        // Only the running period is wanted, so `combined` is left empty; that is the sign the
        // renderers use to choose the short form.
        if (!ShowsPeriods()) {
            subject.periods.push_back({ ReportLabels::Line(ReportLabels::Percent, m_secondLanguage), grades.Average(),
                grades.Letter(), false });
            rows.push_back(std::move(subject));
            continue;
        }
        const int periods = grades.PreviousTerms();
        // The loop includes `periods` itself, which stands for the running period. With two
        // previous terms, 0 and 1 come from TermAverage() and TermLetter(), while 2 comes from
        // Average() and Letter().
        for (int j = 0; j <= periods; ++j) {
            const std::optional<int> weight = grades.TermWeight(j);
            if (!weight)
                break;
            subject.periods.push_back({ PeriodLabel(j, *weight),
                j == periods ? grades.Average() : grades.TermAverage(j),
                j == periods ? grades.Letter() : grades.TermLetter(j), j < periods });
        }
        // At index `periods` the term figures are the combined average, not the running period's.
        // With two previous terms, TermAverage(2) is read here, whereas the loop above used
        // Average() for its entry 2.
        subject.combined = Grade { QStringLiteral("Average: "), grades.TermAverage(periods), grades.TermLetter(periods),
            false };
        rows.push_back(std::move(subject));
    }
    return rows;
}

// Leaves the cursor below the subject's lines. The gaps differ between the two forms, and Layout()
// makes up for that before the closing.
void ReportCard1::PlaceSubject(
    ReportLayout& layout, PageCursor& cursor, const Measures& m, const SubjectRows& subject) const
{
    // A reference, not a copy: each step below moves the cursor itself, and BreakUnlessFits()
    // works from the position reached so far.
    int& y = cursor.y;
    const auto label = [&](const QString& text) {
        layout.body.push_back(CGBTextCell::Set(text, m.nameWidth, m.lh, m.indentX, y, CellKind::Label));
    };
    // A missing figure places nothing and leaves y alone, so the lines after it keep their places.
    const auto value = [&](const std::optional<QString>& text, int x) {
        if (text)
            layout.body.push_back(CGBTextCell::Set(*text, m.numberWidth, m.lh, x, y, CellKind::Value));
    };
    const QString letterLabel = ReportLabels::Line(ReportLabels::LetterGrade, m_secondLanguage);
    // Ends with y still on the letter line, not below it; each caller adds its own gap before
    // placing more.
    const auto grade = [&](const Grade& shown) {
        label(shown.label);
        value(shown.percent, m.percentX);
        y += m.lh;
        label(letterLabel);
        value(shown.letter, m.letterX);
    };
    if (!subject.combined) {
        const Grade& running = subject.periods.front();
        label(running.label);
        // Without the student's row the percent label stands alone and y stays on its line; the
        // step to the next subject comes from Layout().
        if (!subject.located)
            return;
        value(running.percent, m.percentX);
        y += m.lh;
        label(letterLabel);
        value(running.letter, m.letterX);
        y += 3 * m.lh;
        // Asks for room for five lines and 2 units more, 82 units at a line height of 16, before
        // another subject starts. The class's last subject skips this because only the closing
        // comes after it.
        if (!subject.last)
            cursor.BreakUnlessFits(5 * m.lh + 2);
        return;
    }
    for (const Grade& period : subject.periods) {
        grade(period);
        // One and a half lines from this period's letter line to the next percent line. The
        // product is taken before the integer division, so a line height of 15 gives 22.
        if (period.earlier)
            y += m.lh * 3 / 2;
    }
    y += 2 * m.lh;
    // In this form the check falls between the periods and the combined average, so the average's
    // two lines can open a new page below their own periods.
    if (!subject.last)
        cursor.BreakUnlessFits(5 * m.lh + 2);
    grade(*subject.combined);
    y += m.lh;
}

ReportLayout ReportCard1::Layout(const TextMeasurer& font, const PageMetrics& page) const
{
    const Measures m(font);
    ReportLayout layout = m_request.header.Start(m.lh);
    // Rows(), the title and the closing all need the class or the student, so a request without a
    // student yields just the report header.
    if (!IsValid())
        return layout;
    const std::vector<SubjectRows> rows = Rows();
    const CGDoc& doc = *m_request.doc;
    layout.header.push_back(StudentReportPart::TitleItem(ReportLabels::Text(ReportLabels::ReportCard, m_secondLanguage),
        StudentReportPart::TitleName(doc, *m_student), font, m.nameWidth + 6 * m.numberWidth, layout.bodyTop));
    PageCursor cursor(layout, page, layout.bodyTop + m.lh);
    for (const SubjectRows& subject : rows) {
        // The first three places in the class's list get a wider gap: at a line height of 16 they
        // move down 24 units, later ones 18. Skipped subjects count towards the three.
        cursor.y += subject.position <= 2 ? m.lh * 3 / 2 : m.lh + 2;
        // The subject's name between two rules that reach the end of the percent column.
        const int ruleLeft = kCard1SubjectX - 4;
        const int ruleRight = m.percentX + m.numberWidth;
        layout.body.push_back(
            CGBTextCell::Set(subject.name, m.nameWidth, m.lh, kCard1SubjectX, cursor.y, CellKind::SubjectHeading));
        layout.body.push_back(CardRule(ruleLeft, cursor.y - 2, ruleRight, cursor.y - 2));
        layout.body.push_back(CardRule(ruleLeft, cursor.y + m.lh + 2, ruleRight, cursor.y + m.lh + 2));
        cursor.y += m.lh * 3 / 2;
        PlaceSubject(layout, cursor, m, subject);
    }
    // With periods shown, a subject ends one line below its combined letter, while the short form
    // leaves three lines; this restores some distance before the closing.
    if (ShowsPeriods())
        cursor.y += 3 * m.lh;
    StudentReportPart::PlaceClosing(cursor, font, doc, *m_student,
        {.footnote = false, .attendance = StudentReportPart::AttendanceShown::WhenNotEmpty});
    // Has to be read after PlaceClosing(), which places its text through the same cursor and moves
    // it down.
    layout.contentHeight = cursor.y + 2 * m.lh;
    return layout;
}

// Writes the table rows for the grades PlaceSubject() positions on paper. The caller opens and
// closes the table around it.
void ReportCard1::WriteSubject(CGBHTMLFile& html, const SubjectRows& subject) const
{
    const auto row = [&](const QString& label, const std::optional<QString>& value) {
        html.BeginRow(CGBHTMLFile::AlignLeft);
        html.WriteCell(label, CGBHTMLFile::AlignLeft, 0, -1);
        // A figure that is missing leaves a row with the label cell alone, so the rows that follow
        // are unaffected.
        if (value)
            html.WriteCell(*value, CGBHTMLFile::AlignLeft, 0, -1);
        html.EndRow();
    };
    const QString letterLabel = ReportLabels::Line(ReportLabels::LetterGrade, m_secondLanguage);
    const auto grade = [&](const Grade& shown) {
        row(shown.label, shown.percent);
        row(letterLabel, shown.letter);
    };
    if (!subject.combined) {
        const Grade& running = subject.periods.front();
        // The percent row is written even when the student has no row in the Summary; only the
        // letter row depends on `located`, as on the laid-out page.
        row(running.label, running.percent);
        if (subject.located)
            row(letterLabel, running.letter);
        return;
    }
    for (const Grade& period : subject.periods)
        grade(period);
    grade(*subject.combined);
}

void ReportCard1::WriteHtml(CGBHTMLFile& html) const
{
    html.BeginStyle(CGBHTMLFile::AlignLeft, CGBHTMLFile::StyleNormal, CGBHTMLFile::FaceArial, -1);
    m_request.header.WriteLines(html);
    html.WriteLineBreak();
    if (!IsValid()) {
        // The style opened at the top must be closed on this early way out too, or it would run on
        // into whatever is written next.
        html.EndStyle();
        return;
    }
    const std::vector<SubjectRows> rows = Rows();
    html.WriteLines(Title());
    for (const SubjectRows& subject : rows) {
        html.WriteRaw(kCard1Rule);
        html.WriteLines(subject.name);
        html.WriteRaw(kCard1Rule);
        // A table per subject, so the rules and the subject's name stand between tables rather
        // than inside one.
        html.BeginTable(kCard1TableWidth, CGBHTMLFile::AlignNone, 0, 0);
        WriteSubject(html, subject);
        html.EndTable();
    }
    html.WriteLineBreak();
    StudentReportPart::WriteClosing(html, *m_request.doc, *m_student, false);
    html.EndStyle();
}

namespace {

// Holds everything the two kinds have in common. The callbacks capture nothing, so the kinds can
// differ only in the data passed in, and both cards follow the teacher's choice about earlier
// periods because the constructor's default applies.
ReportKind Card1Kind(const char* name, const char* description, const char* tab, int tabPlace, ReportKind::Grading grading,
    int command, ReportKind::Listing collate, std::vector<ReportKind::WebPost> posts)
{
    return {
        .name = QString::fromLatin1(name),
        .description = QString::fromLatin1(description),
        .tab = QString::fromLatin1(tab),
        .tabPlace = tabPlace,
        .grading = grading,
        .command = command,
        .contextBar = CONTEXT_BAR_REPORT_CARD1,
        .options = ReportKind::kStudent,
        .scope = ReportKind::Scope::Student,
        .allSubjects = true,
        .readsGrades = true,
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
        "Report Card #1", 1, ReportKind::Grading::Traditional, ID_REPORT_CARD1,
        {.place = 1, .title = QStringLiteral("Report Card 1")},
        {{.upload = ReportKind::Upload::ReportCards, .title = QStringLiteral("Report Card"), .page = 2}});
    return kind;
}

const ReportKind& ReportCard1::StandardsKind()
{
    // The two empty arguments leave this kind with a default collate listing and no web posts,
    // unlike card #1.
    static const ReportKind kind = Card1Kind("card", "the Report Card of one student of a standards-based class",
        "Report Card", 3, ReportKind::Grading::StandardsBased, ID_REPORT_CARD_STANDARDS, {}, {});
    return kind;
}
