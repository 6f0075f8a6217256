/*
 * Turns one report cell into a white box, positioned texts and rules, without painting anything
 * itself. CellDrawing::Of() deals with page breaks and plain rules first, then hands the cell to
 * Header() or Body() according to its list. Body items get their signature lines added on the way
 * out; for the header list the caller has to ask SignatureLines() itself. Widths come from the
 * given measurer, so it must match the font the texts are painted in.
 */
#include "reports/TextCellDrawing.h"

#include "platform/TextMeasurer.h"
#include "reports/ReportLabels.h"

#include <algorithm>

namespace {

// Kinds missing here are right-aligned in the body, apart from Underlined, Letter and Framed,
// which Body() handles itself.
bool IsLeftInBody(std::uint32_t kind)
{
    using namespace CellKind;
    for (const std::uint32_t left : {CategoryName, ShortName, FullName, Label, RowName, LabelValue, Lines, Wrapped, List,
             SubjectName, SubjectHeading, TeacherSignature, TeacherPhone, ParentSignature, StudentSignature})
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
    // A student title clears 100 pixels more on both sides; other kinds clear one more pixel above
    // and below.
    drawing.white = cell.kind == CellKind::StudentTitle ? CellBox{b.left - 100, b.top, b.right + 100, b.bottom}
                                                        : CellBox{b.left, b.top - 1, b.right, b.bottom + 1};
    const QStringList lines = cell.DrawnLines();
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const int top = b.top + 1 + int(k) * lineHeight;
        // A right value ends one pixel inside the box: with the right edge at 200 and a 40-pixel
        // text, x is 159.
        const int x = cell.kind == CellKind::RightValue ? b.right - font.Width(lines[k]) - 1 : b.left + 2;
        drawing.texts.push_back({x, top, lines[k]});
    }
    if (cell.kind == CellKind::Underlined || cell.kind == CellKind::StudentTitle)
        Underline(drawing, b.left + 2, b.bottom - 1, font.Width(cell.text));
    return drawing;
}

// A form's field: its frame, and its lines from the top left inside it.
CellDrawing Framed(const CGBTextCell& cell, int lineHeight)
{
    const CellBox& b = cell.box;
    CellDrawing drawing;
    drawing.white = b;
    // The sides run clockwise from the top left, each starting where the previous one ended.
    drawing.rules = {{b.left, b.top, b.right, b.top}, {b.right, b.top, b.right, b.bottom},
        {b.right, b.bottom, b.left, b.bottom}, {b.left, b.bottom, b.left, b.top}};
    const QStringList lines = cell.DrawnLines();
    // With the box top at 100 and 16-pixel lines, the texts start at 102, 118 and so on.
    for (qsizetype k = 0; k < lines.size(); ++k)
        drawing.texts.push_back({b.left + 3, b.top + 2 + int(k) * lineHeight, lines[k]});
    return drawing;
}

CellDrawing Body(const CGBTextCell& cell, const TextMeasurer& font, int lineHeight)
{
    // Must come before the general rules, which would align the text right and draw no frame.
    // Header() has no such case.
    if (cell.kind == CellKind::Framed)
        return Framed(cell, lineHeight);
    const CellBox& b = cell.box;
    CellDrawing drawing;
    drawing.white = {b.left - 1, b.top - 1, b.right + 1, b.bottom + 1};
    // The rule above a total is as wide as its text, but above a percentage as wide as "100.0%",
    // so those rules have one length whatever the value. With the right edge at 300 and a width of
    // 42 it runs from 299 back to 259.
    if (cell.kind == CellKind::Total || cell.kind == CellKind::TotalPercent) {
        const int cx = font.Width(cell.kind == CellKind::Total ? cell.text : QStringLiteral("100.0%"));
        drawing.rules.push_back({b.right - 1, b.top - 3, b.right + 1 - cx, b.top - 3});
    }
    const QStringList lines = cell.DrawnLines();
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const int top = b.top + 1 + int(k) * lineHeight;
        const int cx = font.Width(lines[k]);
        // Right-aligned unless the kind says otherwise. A letter gets a slot at least two "A"
        // wide: with an 8-pixel "A", a text of up to 16 pixels starts at right - 15, so "B" and a
        // wider grade within the slot share a left edge, while a 20-pixel text starts at right -
        // 19.
        int x = b.right - cx;
        if (IsLeftInBody(cell.kind) || cell.kind == CellKind::Underlined)
            x = b.left + 1;
        else if (cell.kind == CellKind::Letter)
            x = b.right + 1 - std::max(cx, 2 * font.Width(QStringLiteral("A")));
        drawing.texts.push_back({x, top, lines[k]});
    }
    if (cell.kind == CellKind::Underlined)
        Underline(drawing, b.left + 1, b.bottom - 1, font.Width(cell.text));
    // ruleRight is the x where both rules end, not a length; zero or less means no rules.
    if (cell.ruleRight > 0) {
        drawing.rules.push_back({b.left - 3, b.top - 2, cell.ruleRight, b.top - 2});
        drawing.rules.push_back({b.left - 3, b.bottom + 2, cell.ruleRight, b.bottom + 2});
    }
    return drawing;
}

// A signature label among the body items draws its lines after it; its own text tells the
// language of the "Date" beside the parent's line.
void AddSignatureLines(CellDrawing& drawing, const CGBTextCell& cell, const TextMeasurer& font)
{
    // A label that matches neither second-language text counts as first language. Other kinds of
    // cell pass through here too, and SignatureLines() returns nothing for them.
    const bool secondLanguage = cell.text == ReportLabels::Text(ReportLabels::ParentSignature, true)
        || cell.text == ReportLabels::Text(ReportLabels::StudentSignature, true);
    const CellDrawing lines = CellDrawing::SignatureLines(cell, secondLanguage, font);
    drawing.texts.insert(drawing.texts.end(), lines.texts.begin(), lines.texts.end());
    drawing.rules.insert(drawing.rules.end(), lines.rules.begin(), lines.rules.end());
}

} // namespace

CellDrawing CellDrawing::Of(const CGBTextCell& cell, List list, const TextMeasurer& font, int lineHeight)
{
    if (cell.IsPageBreak())
        return {};
    if (cell.kind == CellKind::Rule) {
        CellDrawing rule;
        // The white box has no extent, so a rule clears nothing around it.
        rule.white = {cell.box.left, cell.box.top, cell.box.left, cell.box.top};
        rule.rules.push_back({cell.box.left, cell.box.top, cell.box.right, cell.box.bottom});
        return rule;
    }
    if (list == List::Header)
        return Header(cell, font, lineHeight);
    CellDrawing drawing = Body(cell, font, lineHeight);
    AddSignatureLines(drawing, cell, font);
    return drawing;
}

CellDrawing CellDrawing::SignatureLines(const CGBTextCell& last, bool secondLanguage, const TextMeasurer& font)
{
    CellDrawing drawing;
    if (last.kind != CellKind::StudentSignature && last.kind != CellKind::ParentSignature)
        return drawing;
    const CellBox& b = last.box;
    const int y = b.bottom - 1;
    // With right = 200, bottom = 51 and a 30-pixel date label, the signature rule runs from 207 to
    // 500 at y = 50, the label starts at 503, and the date rule runs from 536 to 650.
    drawing.rules.push_back({b.right + 7, y, b.right + 300, y});
    if (last.kind == CellKind::ParentSignature) {
        const QString label = ReportLabels::Text(ReportLabels::Date, secondLanguage);
        drawing.texts.push_back({b.right + 303, y - font.Height() + 3, label});
        drawing.rules.push_back({b.right + 306 + font.Width(label), y, b.right + 450, y});
    }
    return drawing;
}
