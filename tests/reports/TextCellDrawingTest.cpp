/*
 * Checks how report cells turn into text positions, a white background box and signature rules,
 * without painting anything. Cells are made with CGBTextCell::Set and handed to CellDrawing with a
 * fixed-width font, so the offsets are exact pixel sums. Alignment depends on both the cell kind
 * and the list it is drawn from.
 */
#include "platform/TextMeasurer.h"
#include "reports/TextCellDrawing.h"

#include <gtest/gtest.h>

namespace {

const FixedWidthMeasurer kDrawingFont(7, 15);

} // namespace

TEST(CellDrawing, AValueIsLeftAlignedInTheHeaderAndRightAlignedInTheBody)
{
    // Set turns this into the box 97, 20, 152, 34. The header text starts 2 pixels inside the left
    // edge; the body text ends at the right edge, 152 - 2 * 7 = 138. The white box is one pixel
    // larger on each side.
    const CGBTextCell value = CGBTextCell::Set(QStringLiteral("87"), 50, 15, 100, 20, CellKind::Value);
    const CellDrawing header = CellDrawing::Of(value, CellDrawing::List::Header, kDrawingFont, 15);
    const CellDrawing body = CellDrawing::Of(value, CellDrawing::List::Body, kDrawingFont, 15);
    ASSERT_EQ(header.texts.size(), 1u);
    EXPECT_EQ(header.texts[0].x, 97 + 2);
    EXPECT_EQ(body.texts[0].x, 152 - 14);
    EXPECT_EQ(body.texts[0].top, 21);
    EXPECT_EQ(body.white, (CellBox{96, 19, 153, 35}));
}

TEST(CellDrawing, WrappedItemsDrawTheirLinesOneLineHeightApart)
{
    CGBTextCell notes = CGBTextCell::Set(QStringLiteral("one two"), 450, 0, 41, 100, CellKind::Wrapped);
    // The height of 0 given to Set does not matter for the spacing: the lines stand 15 apart,
    // starting one pixel below the top of 100.
    notes.SetLines({QStringLiteral("one "), QStringLiteral("two")}, 15);
    const CellDrawing drawing = CellDrawing::Of(notes, CellDrawing::List::Body, kDrawingFont, 15);
    ASSERT_EQ(drawing.texts.size(), 2u);
    EXPECT_EQ(drawing.texts[1].top, 101 + 15);
    EXPECT_EQ(drawing.texts[1].x, 39);
    EXPECT_TRUE(
        CellDrawing::Of(CGBTextCell::PageBreak(), CellDrawing::List::Body, kDrawingFont, 15).texts.empty());
}

TEST(CellDrawing, OnlyALastParentSignatureItemAddsTheDateLine)
{
    const CGBTextCell parent = CGBTextCell::Set(QStringLiteral("Parent Signature"), 100, 15, 43, 500, CellKind::ParentSignature);
    // Two rules are expected, one for the signature and one for the date, and the only text is the
    // date label.
    const CellDrawing lines = CellDrawing::SignatureLines(parent, true, kDrawingFont);
    ASSERT_EQ(lines.rules.size(), 2u);
    ASSERT_EQ(lines.texts.size(), 1u);
    EXPECT_EQ(lines.texts[0].text, QStringLiteral("Fecha"));
    EXPECT_EQ(CellDrawing::SignatureLines(
                  CGBTextCell::Set(QStringLiteral("Student"), 100, 15, 43, 500, CellKind::StudentSignature),
                  false, kDrawingFont)
                  .rules.size(),
        1u);
    EXPECT_TRUE(CellDrawing::SignatureLines(
        CGBTextCell::Set(QStringLiteral("x"), 10, 15, 43, 5, CellKind::Label), false, kDrawingFont)
                    .rules.empty());
}
