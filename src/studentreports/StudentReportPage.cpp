/*
 * Writes the report body as HTML tables, straight from the class's subjects and the student's
 * calculated Summary cells. The points and the standards body share one course: skip subjects that
 * are not listed, write the name between rules, walk the categories that count, then the totals.
 * Each body gathers one footnote flag over all its subjects and hands it to the closing section,
 * so a star anywhere brings a single explanation at the end. The Summaries must be calculated
 * before a body is written, since nothing here calculates them.
 */
#include "studentreports/StudentReportPage.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/GradeScales.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportLabels.h"
#include "studentreports/StudentReportFigures.h"
#include "studentreports/StudentReportPart.h"

namespace {

const QString kCardPageRule = QStringLiteral("<table  width=\"585\" ><tr><td width=\"615\"  valign=\"top\"> <hr></td></tr></table>");
constexpr int kCardLeft = CGBHTMLFile::AlignLeft;
constexpr int kCardRight = CGBHTMLFile::AlignRight;
constexpr int kCardFontSize = -1;

void CardOneCellRow(CGBHTMLFile& html, const QString& text)
{
    html.BeginRow(kCardLeft);
    html.WriteCell(text, kCardLeft, 0, kCardFontSize);
    html.EndRow();
}

} // namespace

// The document is held by reference and must outlive the page; student must be a valid index into
// its students, because it is used without a range check.
StudentReportPage::StudentReportPage(const CGDoc& doc, int student, bool excuseMissing)
    : m_doc(doc)
    , m_student(student)
    , m_figures(student, excuseMissing)
{
    if (const CGBStudentRecord* record = doc.m_students[std::size_t(student)])
        m_secondLanguage = record->m_secondLanguage != 0;
}

void StudentReportPage::WriteSubjectName(CGBHTMLFile& html, int subject) const
{
    html.WriteMarkup(kCardPageRule);
    html.WriteLines(m_doc.m_subjects[std::size_t(subject)]->m_name);
    html.WriteMarkup(kCardPageRule);
}

void StudentReportPage::WritePointsBody(CGBHTMLFile& html) const
{
    const auto line = [this](int label) { return ReportLabels::Line(label, m_secondLanguage); };
    html.BeginTable(500, 0, 0, 0);
    html.BeginRow(kCardRight);
    html.WriteCell(QString(), kCardLeft, 0, kCardFontSize);
    // The headings rely on the labels from MaximumPoints to Percent being consecutive numbers in
    // the order of the columns. The empty cell written before them stands over the row labels.
    for (int n = ReportLabels::MaximumPoints; n <= ReportLabels::Percent; ++n)
        html.WriteCell(ReportLabels::Text(n, m_secondLanguage), kCardRight, 0, kCardFontSize);
    html.EndRow();
    html.EndTable();
    bool footnote = false;
    for (std::size_t j = 0; j < m_doc.m_subjects.size(); ++j) {
        const CGBSubject& subject = *m_doc.m_subjects[j];
        if (!StudentReportFigures::Lists(m_doc, subject))
            continue;
        const StudentReportFigures::Columns columns = StudentReportFigures::ColumnsOf(subject);
        WriteSubjectName(html, int(j));
        html.BeginTable(500, 0, 0, 0);
        // Excluded categories are left out, yet k keeps its own number: if category 2 is excluded,
        // category 3 still reads its own Summary columns.
        StudentReportFigures::ForEachCategory(subject, true, [&](int k, const CGBCategory& category) {
            const StudentReportFigures::Points points = m_figures.PointsOf(subject, k);
            html.BeginRow(kCardLeft);
            html.WriteUnderlinedCell(category.GetName(), kCardLeft, kCardFontSize);
            html.EndRow();
            if (subject.m_weighted)
                CardOneCellRow(html, line(ReportLabels::Weight) + QString::number(category.m_weight) + QLatin1Char('%'));
            // Count turns an absent or empty cell into "0", so the label never stands without a
            // number.
            CardOneCellRow(html, line(ReportLabels::MissingAssignments) + m_figures.Count(subject, columns.Missing(k)));
            QString maximum;
            QString earned;
            FormatFloat(points.possible, maximum, 0);
            FormatFloat(points.earned, earned, 0);
            // The star marks a category that drops its lowest scores, whether or not this student
            // had one dropped. The flag is only ever set, so later subjects cannot clear it.
            if (category.m_dropLowest) {
                maximum += QLatin1Char('*');
                footnote = true;
            }
            html.BeginRow(kCardLeft);
            html.WriteCell(line(ReportLabels::Points), kCardLeft, 0, kCardFontSize);
            html.WriteCell(maximum, kCardRight, 0, kCardFontSize);
            html.WriteCell(earned, kCardRight, 0, kCardFontSize);
            // The percent is the Summary's calculated text, not a quotient of the two figures
            // beside it.
            html.WriteCell(m_figures.Text(subject, columns.Percent(k)), kCardRight, 0, kCardFontSize);
            html.EndRow();
        });
        // Two rows with an empty cell set the totals apart from the categories.
        CardOneCellRow(html, QString());
        CardOneCellRow(html, QString());
        // Writes no cell at all where the Summary has none, unlike Text, which would give an empty
        // one. In a weighted subject the total column is -1, so the overall percent comes directly
        // after its label.
        const auto value = [&](int column) {
            if (m_figures.HasCell(subject, column))
                html.WriteCell(m_figures.Text(subject, column), kCardRight, 0, kCardFontSize);
        };
        html.BeginRow(kCardLeft);
        // A weighted subject has no point total, so its row is labelled as a percent.
        html.WriteCell(line(subject.m_weighted ? ReportLabels::Percent : ReportLabels::TotalPoints), kCardLeft, 0, kCardFontSize);
        value(columns.total);
        value(columns.overall);
        html.EndRow();
        html.BeginRow(kCardLeft);
        html.WriteCell(line(ReportLabels::LetterGrade), kCardLeft, 0, kCardFontSize);
        value(columns.letter);
        html.EndRow();
        html.EndTable();
    }
    WriteClosing(html, footnote);
}

void StudentReportPage::WriteStandardsBody(CGBHTMLFile& html) const
{
    const QString level
        = ReportLabels::Text(ReportLabels::ProficiencyLevel, m_secondLanguage) + QStringLiteral(": ");
    const QString average = ReportLabels::Text(ReportLabels::Average, m_secondLanguage) + QStringLiteral(":   ");
    bool footnote = false;
    for (std::size_t j = 0; j < m_doc.m_subjects.size(); ++j) {
        const CGBSubject& subject = *m_doc.m_subjects[j];
        if (!StudentReportFigures::Lists(m_doc, subject))
            continue;
        WriteSubjectName(html, int(j));
        html.BeginTable(500, 0, 0, 0);
        StudentReportFigures::ForEachCategory(subject, true, [&](int k, const CGBCategory& category) {
            html.BeginRow(kCardLeft);
            html.WriteUnderlinedCell(category.GetName(), kCardLeft, kCardFontSize);
            html.EndRow();
            html.BeginRow(kCardLeft);
            html.WriteCell(ReportLabels::Line(ReportLabels::MissingAssignments, m_secondLanguage)
                    + m_figures.Count(subject, StudentReportFigures::Columns::StandardsMissing(k)),
                kCardLeft, 0, kCardFontSize);
            html.EndRow();
            html.BeginRow(kCardLeft);
            const int column = StudentReportFigures::Columns::Level(k);
            // Without a level cell neither the level nor its star is written, and the category
            // does not call for the footnote. This differs from the points body, where the drop
            // setting alone is enough.
            if (m_figures.HasCell(subject, column)) {
                const QString star = category.m_dropLowest ? QStringLiteral("*") : QString();
                footnote = footnote || category.m_dropLowest;
                html.WriteCell(level + m_figures.Text(subject, column) + star, kCardLeft, 0, kCardFontSize);
            }
            // The row stays open for the next category, as the page has always had it.
        });
        html.EndRow();
        html.BeginRow(kCardLeft);
        html.EndRow();
        html.BeginRow(kCardLeft);
        // Column 0 holds the average in a standards-based Summary. If its cell is missing, the
        // label is still written, with nothing after it.
        if (m_doc.m_reports.showSubjectAverages)
            html.WriteCell(average + m_figures.Text(subject, 0), kCardLeft, 0, kCardFontSize);
        html.EndTable();
    }
    // The body always ends with an empty table, after the subjects or in place of them.
    html.BeginTable(500, 0, 0, 0);
    html.EndRow();
    html.EndTable();
    WriteClosing(html, footnote);
}

void StudentReportPage::WriteClosing(CGBHTMLFile& html, bool footnote) const
{
    html.WriteLineBreak();
    StudentReportPart::WriteClosing(html, m_doc, *m_doc.m_students[std::size_t(m_student)], footnote);
}

void StudentReportPage::WriteGradingScale(CGBHTMLFile& html) const
{
    // The class's rubric: a standards-based class's scale is the same for every subject.
    const QString scale = GradeScales::GradingScaleTextOf(m_doc, nullptr, m_secondLanguage);
    // For "Scale: 4 high; 3 good;" the colon is at 5, so the first line is the 7 characters
    // "Scale: " and the entries start at 7. They come out as "4 high" and "3 good".
    const qsizetype colon = scale.indexOf(QLatin1Char(':'));
    html.WriteLines(scale.left(colon + 2));
    qsizetype from = colon + 2;
    // An entry counts only when a ";" closes it, so text after the last one is not written.
    // Trimming removes the blank that follows each separator.
    for (qsizetype end = scale.indexOf(QLatin1Char(';'), from); end >= 0; end = scale.indexOf(QLatin1Char(';'), from)) {
        html.WriteLines(scale.mid(from, end - from).trimmed());
        from = end + 1;
    }
}
