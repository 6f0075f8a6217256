/*
 * Checks the tab-separated text that a block of cells is turned into and read back from. Format
 * writes one fixed form, while Parse also takes other line ends and a missing last tab, and gives
 * no block at all when the text is not a full rectangle.
 */
#include "grid/CellBlockText.h"

#include <gtest/gtest.h>

TEST(CellBlockText, FormatsEveryCellWithATabAndEveryRowWithACarriageReturn)
{
    EXPECT_EQ(CellBlockText::Format({{"85"}}), QString("85\t\r"));
    EXPECT_EQ(CellBlockText::Format({{"1", ""}, {"e", "B+"}}), QString("1\t\t\re\tB+\t\r"));
}

TEST(CellBlockText, ReadsRowsEndedByCrLfOrCrLfWithOrWithoutTheLastTab)
{
    const struct {
        const char* text;
        int rows;
        int columns;
    } cases[] = {
        {"1\t2\t\r3\t4\t\r", 2, 2},
        {"1\t2\r\n3\t4\r\n", 2, 2},
        {"1\t2\n3\t4\n", 2, 2},
        {"1\t2\t\n3\t4\r", 2, 2},
        {"\t\r", 1, 1},
        {"85\r", 1, 1},
    };
    for (const auto& c : cases) {
        const auto block = CellBlockText::Parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(block) << c.text;
        EXPECT_EQ(block->Rows(), c.rows) << c.text;
        EXPECT_EQ(block->Columns(), c.columns) << c.text;
    }
    // A tab before the line end closes a cell and does not open another, so the first row has two
    // cells, "1" and an empty one, and matches the second row.
    const auto block = CellBlockText::Parse("1\t\t\r\ne\tB+\r\n");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Cell(0, 0), "1");
    EXPECT_EQ(block->Cell(0, 1), "");
    EXPECT_EQ(block->Cell(1, 1), "B+");
}

TEST(CellBlockText, RefusesTextThatIsNotOneWholeBlock)
{
    // In order: no line end, no text, rows of different length, a last row left open, and a
    // character that Windows-1252 lacks.
    for (const QString& text : {QString("85\t"), QString(), QString("1\t2\r3\r"), QString("1\r2"),
             QString::fromUtf8("\xe2\x98\x83\r")}) {
        EXPECT_FALSE(CellBlockText::Parse(text)) << text.toStdString();
    }
}
