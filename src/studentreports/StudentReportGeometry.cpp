/*
 * Derives the column positions from the font's digit width and line height: with d = 8, names take
 * 165 pixels and the number columns stand at 205, 285 and 365.
 */
#include "studentreports/StudentReportGeometry.h"

#include "platform/TextMeasurer.h"

StudentReportGeometry StudentReportGeometry::Of(const TextMeasurer& font)
{
    StudentReportGeometry g;
    g.d = font.Width(QStringLiteral("0"));
    g.lh = font.Height();
    g.indentX = 5 * (g.d + 3);
    g.nameWidth = 15 * (g.d + 3);
    g.numberWidth = 5 * g.d;
    g.maxPointsX = g.nameWidth + 5 * g.d;
    g.scoreX = g.nameWidth + 10 * g.d + g.numberWidth;
    g.percentX = g.nameWidth + 15 * g.d + 2 * g.numberWidth;
    return g;
}
