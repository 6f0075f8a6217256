#include "reports/TextCellDrawing.h"

#include "platform/TextMeasurer.h"
#include "reports/ReportLabels.h"

#include <algorithm>

namespace {

bool IsLeftInBody(std::uint32_t kind)
{
    using namespace CellKind;
    for (const std::uint32_t left :
        {CategoryName, ShortName, FullName, Label, RowName, LabelValue, Lines, Wrapped, List, SubjectHeading})
        if (kind == left)
            return true;
    return false;
}

void Underline(CellDrawing& drawing, int x, int y, int width)
{
    drawing.rules.push_back({x, y, x + width, y});
}

CellDrawing Header(const CGBTextCell& cell, const TextMeasurer& font, int lineHeight)
{
    const CellBox& b = cell.box;
    CellDrawing drawing;
    drawing.white = cell.kind == CellKind::StudentTitle ? CellBox{b.left - 100, b.top, b.right + 100, b.bottom}
                                                        : CellBox{b.left, b.top - 1, b.right, b.bottom + 1};
    const QStringList lines = cell.DrawnLines();
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const int top = b.top + 1 + int(k) * lineHeight;
        const int x = cell.kind == CellKind::RightValue ? b.right - font.Width(lines[k]) - 1 : b.left + 2;
        drawing.texts.push_back({x, top, lines[k]});
    }
    if (cell.kind == CellKind::Underlined || cell.kind == CellKind::StudentTitle)
        Underline(drawing, b.left + 2, b.bottom - 1, font.Width(cell.text));
    return drawing;
}

CellDrawing Body(const CGBTextCell& cell, const TextMeasurer& font, int lineHeight)
{
    const CellBox& b = cell.box;
    CellDrawing drawing;
    drawing.white = {b.left - 1, b.top - 1, b.right + 1, b.bottom + 1};
    if (cell.kind == CellKind::Total || cell.kind == CellKind::TotalPercent) {
        const int cx = font.Width(cell.kind == CellKind::Total ? cell.text : QStringLiteral("100.0%"));
        drawing.rules.push_back({b.right - 1, b.top - 3, b.right + 1 - cx, b.top - 3});
    }
    const QStringList lines = cell.DrawnLines();
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const int top = b.top + 1 + int(k) * lineHeight;
        const int cx = font.Width(lines[k]);
        int x = b.right - cx;
        if (IsLeftInBody(cell.kind) || cell.kind == CellKind::Underlined)
            x = b.left + 1;
        else if (cell.kind == CellKind::Letter)
            x = b.right + 1 - std::max(cx, 2 * font.Width(QStringLiteral("A")));
        drawing.texts.push_back({x, top, lines[k]});
    }
    if (cell.kind == CellKind::Underlined)
        Underline(drawing, b.left + 1, b.bottom - 1, font.Width(cell.text));
    return drawing;
}

} // namespace

CellDrawing CellDrawing::Of(const CGBTextCell& cell, List list, const TextMeasurer& font, int lineHeight)
{
    if (cell.IsPageBreak())
        return {};
    if (cell.kind == CellKind::Rule) {
        CellDrawing rule;
        rule.white = {cell.box.left, cell.box.top, cell.box.left, cell.box.top};
        rule.rules.push_back({cell.box.left, cell.box.top, cell.box.right, cell.box.bottom});
        return rule;
    }
    return list == List::Header ? Header(cell, font, lineHeight) : Body(cell, font, lineHeight);
}

CellDrawing CellDrawing::SignatureLines(const CGBTextCell& last, bool secondLanguage, const TextMeasurer& font)
{
    CellDrawing drawing;
    if (last.kind != CellKind::StudentSignature && last.kind != CellKind::ParentSignature)
        return drawing;
    const CellBox& b = last.box;
    const int y = b.bottom - 1;
    drawing.rules.push_back({b.right + 7, y, b.right + 300, y});
    if (last.kind == CellKind::ParentSignature) {
        const QString label = ReportLabels::Text(ReportLabels::Date, secondLanguage);
        drawing.texts.push_back({b.right + 303, y - font.Height() + 3, label});
        drawing.rules.push_back({b.right + 306 + font.Width(label), y, b.right + 450, y});
    }
    return drawing;
}
