#pragma once

#include "reports/ReportLayout.h"
#include "reports/ui/ReportFont.h"

#include <QPen>
#include <QPointF>

#include <vector>

class PageText;
class QPainter;
struct CellDrawing;

// Paints the items of a laid-out report with a painter that works in the report's screen
// pixels: the boxes of all items white, then their texts and rules in the report colour,
// so that no item's box covers the descenders of the line above. A group of items (the
// header, a page's body) is painted with one fill, one set of lines and then its texts,
// not a change of pen and brush per item.
class ReportPainter
{
public:
    // Texts are gathered in `texts` and drawn a group at a time, shaped once for as long
    // as `texts` keeps them (a print job keeps one for all its pages); without it, or in a
    // font with lines (underline, overline, strike-out: each text has its own), each text
    // is drawn on its own, as a screen paints it once.
    ReportPainter(QPainter& painter, const ReportFont& font, PageText* texts = nullptr);

    // One page (1-based): the date (page 1 only unless the layout dates every page), the
    // header on page 1, and the body items of the page.
    void PaintPage(const ReportLayout& layout, int page, bool secondLanguage = false);
    // The header items and the signature lines of the last one.
    void PaintHeader(const ReportLayout& layout, bool secondLanguage = false);
    // Body items; page-break markers are skipped.
    void PaintBody(const std::vector<CGBTextCell>& items, int lineHeight);
    // Today's date at (41, y).
    void PaintDate(const QString& date, int y);
    const ReportFont& Font() const { return m_font; }

private:
    void Paint(const std::vector<CellDrawing>& drawings);
    // Draws a text whose baseline starts at `baseline`, or gathers it for DrawTexts.
    void DrawText(const QString& text, QPointF baseline);
    void DrawTexts();

    QPainter& m_painter;
    ReportFont m_font;
    QPen m_pen;
    FontMeasurer m_measurer;
    PageText* m_texts;
};
