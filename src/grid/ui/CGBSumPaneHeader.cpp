/*
 * Draws the two rows of headings over the summary grid, on screen and on paper. OnInitialUpdate
 * builds the same SummaryLayout as the grid, through CGBSumPane::LayoutFor, so each label stands
 * over its columns; painting and printing stop early while there is no layout. The header keeps
 * its own m_laidOut and therefore lays itself out again, apart from the grid, when the widths
 * change. PrintPage cuts the columns as the grid's PrintPage does and hands DrawLabels the range
 * and origin of one page.
 */
#include "grid/ui/CGBSumPaneHeader.h"

#include "document/CGDoc.h"
#include "grading/GradeCalculation.h"
#include "grid/ui/CGBSumPane.h"
#include "grid/ui/GridPrintContext.h"
#include "grid/ui/GridStyle.h"
#include "model/CategoryScores.h"
#include "model/CategoryTotals.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/TextMeasurer.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

int Extent(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// Widths in one font: a category name is cut to its column by the measurer's fitting start.
class ExtentMeasurer : public TextMeasurer
{
public:
    explicit ExtentMeasurer(const QFont& font)
        : m_metrics(font)
    {
    }
    int Width(const QString& text) const override { return m_metrics.horizontalAdvance(text); }
    int Height() const override { return m_metrics.height(); }

private:
    QFontMetrics m_metrics;
};

// The missing-work heading: "M/L" once the subject's last calculation found late marks.
QString MissingLabel(const CGBSubject& subject)
{
    return subject.m_gradesLateMarks ? QStringLiteral("M/L") : QStringLiteral("Miss");
}

void DrawTop(QPainter& painter, int x, int top, const QString& text)
{
    painter.drawText(x, top + QFontMetrics(painter.font()).ascent(), text);
}

void DrawCentred(QPainter& painter, int x, int width, int top, const QString& text)
{
    // Text wider than the space sticks out equally on both sides: 40 pixels in 100 start at 30,
    // 120 start at -10.
    DrawTop(painter, x + (width - Extent(painter.font(), text)) / 2, top, text);
}

} // namespace

CGBSumPaneHeader::CGBSumPaneHeader(CGDoc* doc, CGBSplit* split, SummaryLayout::System system, QWidget* parent)
    : CGBCellPane(doc, split, 0, parent)
    , m_system(system)
{
    setFocusPolicy(Qt::NoFocus);
}

void CGBSumPaneHeader::OnInitialUpdate()
{
    m_rowHeight = std::max(1, GridStyle::RowHeight());
    const QFont grid = GridStyle::GridFont();
    // QFontInfo gives the size in pixels even when the font was set in points. A 12 pixel grid
    // font gives 11 for the labels and 10 for the small texts.
    const int pixels = QFontInfo(grid).pixelSize();
    m_labelFont = grid;
    m_labelFont.setPixelSize(std::max(1, pixels - 1));
    m_labelFont.setUnderline(true);
    m_smallFont = grid;
    m_smallFont.setPixelSize(std::max(1, pixels - 2));
    if (!m_doc || !m_doc->SubjectInFront() || m_doc->SubjectInFront()->m_categories.empty())
        return;
    m_pCategory = m_doc->SubjectInFront()->m_categories.front().get();
    m_rows = m_doc->m_studentCount;
    m_layout = CGBSumPane::LayoutFor(*m_doc, m_system);
    m_laidOut = m_doc->Changes();
    m_assessed.clear();
    for (int i = 1; i <= m_layout->Categories(); ++i) {
        CGBCategory* category = m_doc->SubjectInFront()->Category(i);
        int count = 0;
        // Only the rubric header shows this count, and it is taken from student 0, so a class
        // without students gives 0.
        if (category && m_rows > 0 && m_system == SummaryLayout::System::Rubric) {
            const CategoryScores scores(*category, m_doc->SubjectInFront(),
                GradeCalculation::ProgramOptions(m_doc->Program()).excuseMissingAssignments);
            count = category->GetStudentStandardTotals(0, scores, true, false).scored;
        }
        // Every category adds an entry, even one not found, because DrawLabels looks up category i
        // at i - 1.
        m_assessed.push_back(count);
    }
    m_columnWidth = m_layout->GroupWidth();
    m_totalWidth = m_layout->TotalWidth();
    m_totalHeight = 2 * m_rowHeight + 5;
    m_printHeight = viewport()->height();
    UpdateScrollSizes();
    viewport()->update();
}

QSize CGBSumPaneHeader::ScrollTotal() const
{
    // The same 20 extra pixels as in the grid's ScrollTotal, so that both have the same width to
    // scroll.
    return {m_totalWidth + 20, m_totalHeight};
}

void CGBSumPaneHeader::DrawLabels(QPainter& painter, const Rows& rows, int origin, int fromX, int toX,
    bool overall, bool terms, bool printing) const
{
    // The subject the header was laid out for, which another can replace as the current
    // subject while the window still shows this one.
    const CGBSubject* subject = m_pCategory->Subject();
    if (!subject)
        return;
    const SummaryLayout& layout = *m_layout;
    const int p = layout.PercentWidth();
    const int q = layout.PointsWidth();
    const int h = layout.MissingWidth();
    const int g = layout.GroupWidth();
    const bool total = m_system == SummaryLayout::System::TotalPoints;
    const bool rubric = m_system == SummaryLayout::System::Rubric;
    // Weighted classes always show weights and rubric ones only when the subject is weighted; an
    // unweighted rubric shows the assignment counts instead.
    const bool weights = m_system == SummaryLayout::System::Weighted || (rubric && subject->m_weighted);
    const int missingShift = total || rubric ? 1 : 0;
    const int percentX = total ? q : 0;
    // With total points, the points column comes before the percent, so the missing label moves
    // right by both: widths of 50 and 60 put it at 110, otherwise at 60.
    const int missingX = total ? q + p : p;

    long long totalPoints = 0;
    for (int i = 1; i <= layout.Categories(); ++i) {
        const CGBCategory* category = subject->Category(i);
        if (!category)
            continue;
        // Added before the range test below, so that the printed total covers categories on other
        // pages too.
        totalPoints += category->GetTotalPoints();
        const int x = layout.CategoryX(i);
        // A group belongs to the page on which it starts; one starting exactly at toX is left to
        // the next page and is not drawn twice.
        if (x < fromX || x >= toX)
            continue;
        const int left = x - origin;
        painter.setPen(category->m_excluded ? QColor(128, 128, 128) : QColor(Qt::black));
        painter.setFont(m_labelFont);
        const QString name = category->GetName();
        const qsizetype fitting = ExtentMeasurer(m_labelFont).FittingLength(name, m_columnWidth - 2);
        DrawCentred(painter, left, g, rows.first, name.left(fitting));
        painter.setFont(m_smallFont);
        if (total) {
            DrawTop(painter, left + q / 2, rows.second,
                QStringLiteral("Points: %1").arg(category->GetTotalPoints()));
        } else if (weights) {
            const QString weight = QStringLiteral("Wt: %1%").arg(category->m_weight);
            DrawCentred(painter, left + percentX, p, rows.second, weight);
        } else {
            const QString count = QStringLiteral("Num Asgn: %1").arg(m_assessed[std::size_t(i - 1)]);
            DrawCentred(painter, left + percentX, p, rows.second, count);
        }
        DrawCentred(painter, left + missingX + missingShift, h, rows.second, MissingLabel(*subject));
    }
    painter.setPen(Qt::black);
    if (overall) {
        painter.setFont(m_labelFont);
        DrawCentred(painter, 0, layout.OverallWidth(), rows.first,
            rubric ? QStringLiteral("Average") : QStringLiteral("Grade"));
        if (total) {
            painter.setFont(m_smallFont);
            DrawTop(painter, q / 2 - 10, rows.second, QStringLiteral("Total Points: %1").arg(totalPoints));
        }
    }
    if (!terms || layout.TermBlocks() == 0 || subject->m_termWeights.empty())
        return;
    // On paper the period headings follow the page's last column; on screen toX is TermsX itself.
    const int start = std::min(toX, layout.TermsX()) - origin;
    const int block = layout.TermBlockWidth();
    const int termExtent = Extent(m_labelFont, QStringLiteral("Term 1"));
    for (int j = 0; j + 1 < layout.TermBlocks(); ++j) {
        painter.setFont(m_labelFont);
        DrawTop(painter, start + j * block + (block - termExtent) / 2, rows.first,
            QStringLiteral("Term %1").arg(j + 1));
        const double weight = subject->TermWeight(j);
        // Paper shows one decimal and the screen drops the fraction: 33.3 prints as 33.3 and shows
        // as 33.
        const QString text = printing ? QString::asprintf("%.1f", weight) : QString::number(int(weight));
        painter.setFont(m_smallFont);
        const int weightExtent = Extent(m_smallFont, text.left(5));
        DrawTop(painter, start + j * block + (block - weightExtent) / 2, rows.second,
            QLatin1Char('(') + text + QStringLiteral("%)"));
    }
    painter.setFont(m_labelFont);
    DrawCentred(
        painter, start + (layout.TermBlocks() - 1) * block, block, rows.first, QStringLiteral("Combined"));
}

void CGBSumPaneHeader::DrawEdge(QPainter& painter, int width, int rightEnd, bool printing) const
{
    const auto colours = GridStyle::EdgeColours();
    for (int i = 0; i < 5; ++i) {
        GridStyle::VLine(painter, width + i, 0, m_totalHeight + 30, colours[std::size_t(i)]);
        GridStyle::HLine(painter, 0, 4 - i, width + 1 + i, colours[std::size_t(i)]);
    }
    // On screen the top line continues to the right end of the visible area if that lies beyond
    // the edge; on paper a black line closes the bottom instead.
    if (printing)
        GridStyle::HLine(painter, 0, m_totalHeight, width, Qt::black);
    else if (rightEnd > width + 4)
        GridStyle::HLine(painter, width + 4, 0, rightEnd - width - 4, colours[3]);
}

void CGBSumPaneHeader::paintEvent(QPaintEvent* event)
{
    // The labels stand above the grid's columns, which follow the grades calculated since.
    if (m_layout && !CGBSumPane::LayoutFits(*m_doc, *m_layout, m_laidOut))
        OnInitialUpdate();
    CGBCellPane::paintEvent(event);
}

void CGBSumPaneHeader::OnDraw(QPainter& painter, const QRect& visible)
{
    painter.fillRect(visible, GridStyle::ButtonFace());
    if (!m_layout || !m_doc)
        return;
    GridStyle::FillIfSet(painter, QRect(0, 0, m_totalWidth, m_totalHeight + 3), GridStyle::LightStripe(Program()));
    // The second row starts 2 pixels below the first row's text: with a font height of 14 the rows
    // are at 8 and 24, on paper at 10 and 26.
    const Rows rows {8, QFontMetrics(m_labelFont).height() + 10};
    DrawLabels(painter, rows, 0, 0, m_layout->TermsX(), true, true, false);
    DrawEdge(painter, m_totalWidth, visible.right(), false);
}

void CGBSumPaneHeader::PrintPage(QPainter& painter, const GridPrintContext& context)
{
    if (!m_layout || !m_doc)
        return;
    const GridPrintLayout& layout = context.layout;
    const int columns = m_layout->Columns();
    const int first = layout.FirstColumn(context.page);
    const int end = std::min(first + layout.columnsPerPage, columns);
    const int origin = m_layout->ColumnX(first);
    const int toX = end < columns ? m_layout->ColumnX(end) : m_layout->TermsX();
    // The same test as in CGBSumPane::PrintPage, so that the period headings appear on the pages
    // that hold the averages.
    const bool terms = m_layout->ExtraWidth() != 0 && layout.IsLastAcross(context.page)
        && layout.columnsPerPage >= m_layout->TermCellsPerRow() + 2;
    painter.fillRect(
        QRect(0, 0, toX - origin + (terms ? m_layout->ExtraWidth() : 0), m_totalHeight), Qt::white);
    const Rows rows {10, QFontMetrics(m_labelFont).height() + 12};
    // The overall heading goes only on pages that begin with column 0.
    DrawLabels(painter, rows, origin, origin, toX, first == 0, terms, true);
    DrawEdge(painter, toX - origin + (terms ? m_layout->ExtraWidth() : 0), 0, true);
}
