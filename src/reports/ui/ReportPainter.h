#pragma once

#include "reports/ReportLayout.h"
#include "reports/ui/ReportFont.h"

class QPainter;
struct CellDrawing;

// Paints the items of a laid-out report with a painter that works in the report's screen
// pixels: each item's box white, then its texts and rules in the report colour.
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
    void Paint(const CellDrawing& drawing);

    QPainter& m_painter;
    FontMeasurer m_measurer;
};
