#pragma once

#include "reports/ReportLayout.h"
#include "reports/ui/ReportFont.h"

#include <vector>

class QPainter;
struct CellDrawing;

// Paints the items of a laid-out report with a painter that works in the report's screen
// pixels: the boxes of all items white, then their texts and rules in the report colour,
// so that no item's box covers the descenders of the line above.
class ReportPainter
{
public:
    ReportPainter(QPainter& painter, const ReportFont& font);

    // The header items and the signature lines of the last one.
    void PaintHeader(const ReportLayout& layout, bool secondLanguage = false);
    // Body items; page-break markers are skipped.
    void PaintBody(const std::vector<CGBTextCell>& items, int lineHeight);
    // Today's date at (41, y).
    void PaintDate(const QString& date, int y);

private:
    void Paint(const std::vector<CellDrawing>& drawings);

    QPainter& m_painter;
    FontMeasurer m_measurer;
};
