/*
 * Paints a small label area whose texts depend on the pane in the split's body: a name heading
 * with the class count for a summary, or the assignment and maximum score labels for any other
 * pane. The body is looked up at each paint, so the view keeps no state about it. paintEvent draws
 * on the widget, while a caller that prints passes Draw its own painter and size.
 */
#include "grid/ui/CGBView.h"

#include "document/CGDoc.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBSplit.h"
#include "grid/ui/CGBSumPane.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBStudentRecord.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The grid font made `smaller` pixels smaller, optionally underlined.
QFont LabelFont(int smaller, bool underline)
{
    QFont font = GridStyle::GridFont();
    font.setPixelSize(std::max(1, QFontInfo(font).pixelSize() - smaller));
    font.setUnderline(underline);
    return font;
}

void DrawEdges(QPainter& painter, QSize size, int edgeExtra)
{
    // From the outside in: window frame, shadow, face, highlight, face.
    const auto colours = GridStyle::EdgeColours();
    // The colours are taken in reverse, from 4 down to 0, and each vertical line is 10 pixels
    // shorter than the one outside it.
    for (int i = 0; i < 5; ++i) {
        const QColor& colour = colours[std::size_t(4 - i)];
        GridStyle::HLine(painter, 0, i, size.width() + edgeExtra, colour);
        GridStyle::VLine(painter, i, 0, size.height() + 50 - 10 * i, colour);
    }
}

int NamedStudents(const CGDoc* doc)
{
    if (!doc)
        return 0;
    // Empty places in the list and students without a name are not counted.
    return int(std::count_if(doc->m_students.begin(), doc->m_students.end(),
        [](const auto& student) { return student && !student->GetName().isEmpty(); }));
}

} // namespace

CGBView::CGBView(CGBSplit* split)
    : QWidget(split)
    , m_split(split)
{
    setFocusPolicy(Qt::NoFocus);
}

bool CGBView::ShowsSummary() const
{
    return qobject_cast<CGBSumPane*>(m_split->Body()) != nullptr;
}

void CGBView::Draw(QPainter& painter, QSize size, bool printing, int edgeExtra) const
{
    const int w = size.width();
    const int h = size.height();
    if (printing)
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    else
        GridStyle::FillIfSet(painter, QRect(QPoint(0, 0), size), GridStyle::LightStripe(m_split->Program()));
    painter.setPen(Qt::black);
    if (ShowsSummary()) {
        const CGDoc* doc = m_split->Document();
        const QString count = QStringLiteral("Class Count: %1").arg(NamedStudents(doc));
        const QFont countFont = LabelFont(2, false);
        const int countHeight = QFontMetrics(countFont).height();
        painter.setFont(LabelFont(1, true));
        // The name stands above the count with 2 pixels between: in a height of 50 with count
        // lines of 14 it starts at 20 and the count at 36.
        const int nameTop = h - 2 * countHeight - 2;
        painter.drawText(
            QRect(0, nameTop, w, countHeight), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Name"));
        painter.setFont(countFont);
        painter.drawText(QRect(0, h - countHeight, w, countHeight), Qt::AlignHCenter | Qt::AlignTop, count);
    } else {
        painter.setFont(GridStyle::GridFont());
        const int textHeight = QFontMetrics(painter.font()).height();
        const int rowHeight = GridStyle::RowHeight();
        painter.drawText(QRect(0, rowHeight - textHeight + 3, w, textHeight), Qt::AlignRight | Qt::AlignTop,
            QStringLiteral("Assignment: "));
        painter.drawText(QRect(0, h - textHeight, w, textHeight), Qt::AlignRight | Qt::AlignTop,
            QStringLiteral("Maximum Score: "));
    }
    DrawEdges(painter, size, edgeExtra);
    if (printing)
        painter.drawLine(0, h, w + edgeExtra, h);
}

void CGBView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), GridStyle::ButtonFace());
    const CGBCellPane* body = m_split->Body();
    // The top edge lines are drawn one column of the body past the view; without a body nothing is
    // added.
    Draw(painter, size(), false, body ? body->ColumnWidth() : 0);
}
