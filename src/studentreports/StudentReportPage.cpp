#include "studentreports/StudentReportPage.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportLabels.h"
#include "studentreports/StudentReportFigures.h"
#include "studentreports/StudentReportPart.h"

namespace {

const QString kPageRule = QStringLiteral("<table  width=\"585\" ><tr><td width=\"615\"  valign=\"top\"> <hr></td></tr></table>");
constexpr int kLeft = CGBHTMLFile::AlignLeft;
constexpr int kRight = CGBHTMLFile::AlignRight;
constexpr int kSize = -1;

void OneCellRow(CGBHTMLFile& html, const QString& text)
{
    html.BeginRow(kLeft);
    html.WriteCell(text, kLeft, 0, kSize);
    html.EndRow();
}

} // namespace

StudentReportPage::StudentReportPage(CGDoc& doc, int student)
    : m_doc(doc)
    , m_student(student)
{
    if (const CGBStudentRecord* record = doc.m_students[std::size_t(student)].get())
        m_secondLanguage = record->m_secondLanguage != 0;
}

void StudentReportPage::WriteSubjectName(CGBHTMLFile& html, int subject) const
{
    html.WriteMarkup(kPageRule);
    html.WriteLines(m_doc.m_subjects[std::size_t(subject)]->m_name);
    html.WriteMarkup(kPageRule);
}

void StudentReportPage::WritePointsBody(CGBHTMLFile& html) const
{
    const StudentReportFigures figures(m_doc, m_student);
    const auto line = [this](int label) { return ReportLabels::Line(label, m_secondLanguage); };
    html.BeginTable(500, 0, 0, 0);
    html.BeginRow(kRight);
    html.WriteCell(QString(), kLeft, 0, kSize);
    for (int n = ReportLabels::MaximumPoints; n <= ReportLabels::Percent; ++n)
        html.WriteCell(ReportLabels::Text(n, m_secondLanguage), kRight, 0, kSize);
    html.EndRow();
    html.EndTable();
    bool footnote = false;
    for (std::size_t j = 0; j < m_doc.m_subjects.size(); ++j) {
        const CGBSubject& subject = *m_doc.m_subjects[j];
        if (!subject.m_selectedForReports || subject.m_categoryCount <= 0)
            continue;
        const StudentReportFigures::Columns columns = StudentReportFigures::ColumnsOf(subject);
        WriteSubjectName(html, int(j));
        html.BeginTable(500, 0, 0, 0);
        for (int k = 1; k <= subject.m_categoryCount; ++k) {
            const CGBCategory* category = subject.Category(k);
            if (!category || category->m_excluded)
                continue;
            const StudentReportFigures::Points points = figures.PointsOf(subject, k);
            html.BeginRow(kLeft);
            html.WriteUnderlinedCell(category->GetName(), kLeft, kSize);
            html.EndRow();
            if (subject.m_weighted)
                OneCellRow(html, line(ReportLabels::Weight) + QString::number(category->m_weight) + QLatin1Char('%'));
            OneCellRow(html, line(ReportLabels::MissingAssignments) + figures.Count(subject, columns.Missing(k)));
            QString maximum;
            QString earned;
            FormatFloat(points.possible, maximum, 0);
            FormatFloat(points.earned, earned, 0);
            if (category->m_dropLowest) {
                maximum += QLatin1Char('*');
                footnote = true;
            }
            html.BeginRow(kLeft);
            html.WriteCell(line(ReportLabels::Points), kLeft, 0, kSize);
            html.WriteCell(maximum, kRight, 0, kSize);
            html.WriteCell(earned, kRight, 0, kSize);
            html.WriteCell(figures.Text(subject, columns.Percent(k)), kRight, 0, kSize);
            html.EndRow();
        }
        OneCellRow(html, QString());
        OneCellRow(html, QString());
        const auto value = [&](int column) {
            if (figures.HasCell(subject, column))
                html.WriteCell(figures.Text(subject, column), kRight, 0, kSize);
        };
        html.BeginRow(kLeft);
        html.WriteCell(line(subject.m_weighted ? ReportLabels::Percent : ReportLabels::TotalPoints), kLeft, 0, kSize);
        value(columns.total);
        value(columns.overall);
        html.EndRow();
        html.BeginRow(kLeft);
        html.WriteCell(line(ReportLabels::LetterGrade), kLeft, 0, kSize);
        value(columns.letter);
        html.EndRow();
        html.EndTable();
    }
    WriteClosing(html, footnote);
}

void StudentReportPage::WriteStandardsBody(CGBHTMLFile& html) const
{
    const StudentReportFigures figures(m_doc, m_student);
    const QString level = m_secondLanguage ? QStringLiteral("Nivel de la habilidad: ") : QStringLiteral("Proficiency Level: ");
    const QString average = m_secondLanguage ? QStringLiteral("Medio:   ") : QStringLiteral("Average:   ");
    bool footnote = false;
    bool any = false;
    for (std::size_t j = 0; j < m_doc.m_subjects.size(); ++j) {
        const CGBSubject& subject = *m_doc.m_subjects[j];
        if (subject.m_categoryCount <= 0)
            continue;
        any = true;
        WriteSubjectName(html, int(j));
        html.BeginTable(500, 0, 0, 0);
        for (int k = 1; k <= subject.m_categoryCount; ++k) {
            const CGBCategory* category = subject.Category(k);
            if (!category || category->m_excluded)
                continue;
            html.BeginRow(kLeft);
            html.WriteUnderlinedCell(category->GetName(), kLeft, kSize);
            html.EndRow();
            html.BeginRow(kLeft);
            figures.MarkDrops(subject, k);
            html.WriteCell(ReportLabels::Line(ReportLabels::MissingAssignments, m_secondLanguage)
                    + figures.Count(subject, StudentReportFigures::Columns::StandardsMissing(k)),
                kLeft, 0, kSize);
            html.EndRow();
            html.BeginRow(kLeft);
            const int column = StudentReportFigures::Columns::Level(k);
            if (figures.HasCell(subject, column)) {
                const QString star = category->m_dropLowest ? QStringLiteral("*") : QString();
                footnote = footnote || category->m_dropLowest;
                html.WriteCell(level + figures.Text(subject, column) + star, kLeft, 0, kSize);
            }
            // The row stays open for the next category, as the page has always had it.
        }
        html.EndRow();
        html.BeginRow(kLeft);
        html.EndRow();
        html.BeginRow(kLeft);
        if (m_doc.m_reports.showSubjectAverages)
            html.WriteCell(average + figures.Text(subject, 0), kLeft, 0, kSize);
        html.EndTable();
    }
    if (!any) {
        html.BeginTable(500, 0, 0, 0);
        html.EndRow();
        html.EndTable();
    }
    WriteClosing(html, footnote);
}

void StudentReportPage::WriteClosing(CGBHTMLFile& html, bool footnote) const
{
    html.WriteLineBreak();
    StudentReportPart::WriteClosing(html, m_doc, *m_doc.m_students[std::size_t(m_student)], footnote);
}

void StudentReportPage::WriteGradingScale(CGBHTMLFile& html) const
{
    const QString scale = m_doc.GetGradingScaleText(m_secondLanguage);
    const qsizetype colon = scale.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    html.WriteLines(scale.left(colon + 2));
    qsizetype from = colon + 2;
    for (qsizetype end = scale.indexOf(QLatin1Char(';'), from); end >= 0; end = scale.indexOf(QLatin1Char(';'), from)) {
        html.WriteLines(scale.mid(from, end - from).trimmed());
        from = end + 1;
    }
}
