#include "model/CellWidthTracker.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class CellWidthTrackerTest : public ::testing::Test
{
protected:
    CellWidthTrackerTest() { m_doc->m_charWidths = {7, 7}; }

    TestEnvironment m_env;
    std::unique_ptr<CGDoc> m_doc = ClassBuilder().Students(12).Categories(1).Assignments(6).Variant(5).Build();
    CGBCategory& m_category = *m_doc->SubjectInFront()->Category(1);
    std::mt19937 m_random {9};
    const QStringList m_texts = {"", "7", "85", "100", "12.5", "85.0000", "e", "B+", "1234567890", "99%", "3.25"};

    CGBCellRecord* AnyCell() { return m_category.Cell(int(m_random() % 12), int(m_random() % 6)); }
    QString AnyText() { return m_texts[qsizetype(m_random() % std::size_t(m_texts.size()))]; }
};

} // namespace

// Whenever an edit leaves the tracked maxima alone, the category's automatic width
// stays too: the walk over the category may be skipped.
TEST_F(CellWidthTrackerTest, AnEditThatKeepsTheMaximaKeepsTheWidth)
{
    m_category.RecalcCellWidth(false);
    CellWidthTracker tracker;
    tracker.Rebuild(m_category.m_cells);
    int skipped = 0;
    for (int i = 0; i < 2000; ++i) {
        CGBCellRecord* cell = AnyCell();
        cell->SetText(AnyText());
        cell->m_late = m_random() % 5 == 0;
        const bool maximaChanged = tracker.Update(std::size_t(cell->m_index), cell);
        const bool widthChanged = m_category.RecalcCellWidth(false);
        if (!maximaChanged) {
            ++skipped;
            EXPECT_FALSE(widthChanged) << i;
        }
    }
    EXPECT_GT(skipped, 1000);
}

// The width the category keeps follows edits through the cells' setters, a mark set
// behind them that the class is told of only as "scores changed", and new columns: a walk
// over every cell afterwards never finds another width.
TEST_F(CellWidthTrackerTest, TheKeptWidthFollowsEveryEdit)
{
    m_category.UpdateCellWidth(false);
    for (int i = 0; i < 2000; ++i) {
        CGBCellRecord* cell = AnyCell();
        switch (m_random() % 4) {
        case 0:
            cell->Clear();
            break;
        case 1:
            cell->m_incomplete = !cell->m_incomplete;
            m_doc->SetModified(true, true);
            break;
        case 2:
            if (i % 50 == 0)
                m_category.InsertAssignments(0, 1);
            [[fallthrough]];
        default:
            cell->SetText(AnyText());
            break;
        }
        m_category.UpdateCellWidth(false);
        const std::int16_t kept = m_category.m_cellWidth;
        EXPECT_FALSE(m_category.RecalcCellWidth(false)) << i;
        EXPECT_EQ(m_category.m_cellWidth, kept) << i;
    }
}

// An edit the category hears of is counted in, not found by a walk: a text changed behind
// the setters stays unseen until the width is worked out afresh.
TEST_F(CellWidthTrackerTest, ANotedEditNeedsNoWalk)
{
    m_category.UpdateCellWidth(false);
    const std::int16_t before = m_category.m_cellWidth;
    m_category.Cell(0, 0)->m_text = QStringLiteral("123456789012345");
    m_category.Cell(1, 1)->SetText(QStringLiteral("9"));
    EXPECT_FALSE(m_category.UpdateCellWidth(false));
    EXPECT_EQ(m_category.m_cellWidth, before);
    EXPECT_TRUE(m_category.RecalcCellWidth(false));
    EXPECT_GE(m_category.m_cellWidth, 15 * 7);
}
