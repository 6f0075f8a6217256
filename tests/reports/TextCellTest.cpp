/*
 * Pins down the building blocks that reports share: cell boxes, the split of a body into pages,
 * the header lines and the label table. Positions are spelled out as sums, so a changed margin or
 * line height shows which term moved. Header and body meet in ReportLayout: the header sets where
 * the body begins, and page markers among the body cells decide what each page returns.
 */
#include "reports/CGBTextCell.h"
#include "reports/ReportHeader.h"
#include "reports/ReportLabels.h"
#include "reports/ReportLayout.h"

#include <gtest/gtest.h>

TEST(CGBTextCell, SetAddsTheMarginsAndMoveToDropsThem)
{
    CGBTextCell cell = CGBTextCell::Set(QStringLiteral("x"), 300, 15, 43, 10, CellKind::Label);
    // Left is 43 - 3, right is 43 + 300 + 2 and bottom is 10 + 15 - 1.
    EXPECT_EQ(cell.box, (CellBox{40, 10, 345, 24}));
    EXPECT_EQ(cell.drawBox, cell.box);
    // The new box is exactly 300 by 15 from the given corner, while drawBox keeps the place where
    // the cell was first set.
    cell.MoveTo(10, 20);
    EXPECT_EQ(cell.box, (CellBox{10, 20, 310, 35}));
    EXPECT_EQ(cell.drawBox, (CellBox{40, 10, 345, 24}));
}

TEST(CGBTextCell, KindTagsKeepTheirCharactersInOrder)
{
    // The first character lands in the highest byte used, so a three-character tag leaves the top
    // byte zero.
    EXPECT_EQ(CellKind::Label, 0x6C547874u);   // 'lTxt'
    EXPECT_EQ(CellKind::Wrapped, 0x435443u);   // 'CTC'
    EXPECT_EQ(CellKind::List, 0x3B6C5443u);    // ';lTC'
    EXPECT_NE(CellKind::PageBreak, CellKind::Value);
}

TEST(ReportLayout, PagesFollowTheMarkersAndLaterPagesStartAtTheContinuationTop)
{
    ReportLayout layout;
    for (int i = 0; i < 6; ++i) {
        layout.body.push_back(CGBTextCell::Set(QString::number(i), 50, 15, 43, 100 + 20 * i, CellKind::Label));
        // Markers after items 1 and 3 give the pages 0-1, 2-3 and 4-5; the markers themselves are
        // not returned as items.
        if (i == 1 || i == 3)
            layout.body.push_back(CGBTextCell::PageBreak());
    }
    ASSERT_EQ(layout.PageCount(), 3);
    const auto first = layout.PageItems(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].box.top, 100);
    const auto third = layout.PageItems(3);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0].text, QStringLiteral("4"));
    // The whole page shifts by one amount: item 4 moves from 180 to the continuation top and item
    // 5 stays 20 below it.
    EXPECT_EQ(third[0].box.top, ReportLayout::kContinuationTop);
    EXPECT_EQ(third[1].box.top, ReportLayout::kContinuationTop + 20);
    EXPECT_TRUE(layout.PageItems(4).empty());

    layout.continuationTop.reset();
    // Without a continuation top the laid-out position 100 + 20 * 4 comes back, which also shows
    // that the earlier call left the body unchanged.
    EXPECT_EQ(layout.PageItems(3)[0].box.top, 180);
}

TEST(ReportHeader, TheSchoolLineMovesEveryLaterLineDown)
{
    ReportHeader header;
    header.date = QStringLiteral("March 05, 2024");
    header.className = QStringLiteral("Algebra");
    header.termName = QStringLiteral("Fall");
    header.teacher = QStringLiteral("Ms. Lee");
    header.phone = QStringLiteral("555-0100");
    const int L = 15;

    const ReportLayout plain = header.Start(L);
    ASSERT_EQ(plain.header.size(), 3u);
    EXPECT_EQ(plain.dateY, 3); // a blank line under the date, on the screen as on paper
    EXPECT_EQ(plain.header[0].text, QStringLiteral("Algebra    "));
    EXPECT_EQ(plain.header[0].box.top, 3 + 2 * L);
    EXPECT_EQ(plain.header[2].text, QStringLiteral("Ms. Lee    555-0100"));
    // 3 + 60 + 15 + 7 = 85; L / 2 is an integer division and drops the half pixel.
    EXPECT_EQ(plain.bodyTop, 3 + 4 * L + L + L / 2);

    header.school = QStringLiteral("North High");
    header.subjectLine = true;
    header.subject = QStringLiteral("Math");
    const ReportLayout school = header.Start(L);
    ASSERT_EQ(school.header.size(), 5u);
    EXPECT_EQ(school.header[0].box.top, 3);
    EXPECT_EQ(school.dateY, 3 + L);
    EXPECT_EQ(school.header[1].box.top, 3 + 3 * L);
    EXPECT_EQ(school.header[3].text, QStringLiteral("Math"));
    // The school and subject lines each add one line, so the body starts at 85 + 30 = 115.
    EXPECT_EQ(school.bodyTop, plain.bodyTop + 2 * L);
}

TEST(ReportLabels, EnglishAndSecondLanguageEntries)
{
    EXPECT_EQ(ReportLabels::ById(62000), QStringLiteral("Maximum Points"));
    // A second-language entry has the id of its English one plus 100.
    EXPECT_EQ(ReportLabels::ById(62100), QStringLiteral("Puntos Maximos"));
    EXPECT_EQ(ReportLabels::ById(62013), QStringLiteral("Date"));
    EXPECT_EQ(ReportLabels::ById(62113), QStringLiteral("Fecha"));
    EXPECT_EQ(ReportLabels::ById(62112), QStringLiteral("Escala de Notas: "));
    EXPECT_EQ(ReportLabels::Text(ReportLabels::LetterGrade, true), QStringLiteral("Nota"));
    EXPECT_EQ(ReportLabels::Line(ReportLabels::Percent, false), QStringLiteral("Percent:  "));
    // Ids in a gap of the table or below its start give an empty string.
    EXPECT_TRUE(ReportLabels::ById(62050).isEmpty());
    EXPECT_TRUE(ReportLabels::ById(61999).isEmpty());
}
