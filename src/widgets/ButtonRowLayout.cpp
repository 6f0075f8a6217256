/*
 * Flows items left to right at their preferred sizes and starts a new row when the next one would
 * pass the right edge. Arrange does both the measuring and the placing, so the height reported for
 * a width matches the rows later set out in it. Empty items, such as hidden widgets, take no place
 * or gap in a row. The layout owns its items and deletes those left in it.
 */
#include "widgets/ButtonRowLayout.h"

#include <QWidget>

#include <algorithm>

ButtonRowLayout::ButtonRowLayout(QWidget* parent)
    : QLayout(parent)
{
    setSpacing(6);
}

ButtonRowLayout::~ButtonRowLayout()
{
    // takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void ButtonRowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* ButtonRowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* ButtonRowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int ButtonRowLayout::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize ButtonRowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize ButtonRowLayout::sizeHint() const
{
    // One row of every shown button.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void ButtonRowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int ButtonRowLayout::Arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // right() is the last column inside, hence the + 1. With width 200, spacing 6 and three
        // 90-wide buttons, the third would span 192 to 282 and wraps. An item at the row's start
        // never wraps, however wide.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + spacing();
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + spacing();
        rowHeight = std::max(rowHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // y already includes the top margin, so only the bottom one is added.
    return y + rowHeight - rect.y() + margins.bottom();
}
