/*
 * Applies random edits to a category and compares the tracker's answer with a full width
 * calculation after each one. The tracker is told of an edit by the cell's key from before and
 * after it.
 */
#include "grid/CellWidthTracker.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/TextMeasurer.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <random>

// Whenever an edit leaves the tracked maxima alone, the category's automatic width
// stays too: the walk over the category may be skipped.
TEST(CellWidthTracker, AnEditThatKeepsTheMaximaKeepsTheWidth)
{
    TestEnvironment env;
    FixedWidthMeasurer font(7, 15);
    AppState::Global().gridFont = &font;
    AppState::Global().smallGridFont = &font;
    auto doc = ClassBuilder().Students(12).Categories(1).Assignments(6).Variant(5).Build();
    CGBCategory& category = *doc->m_pCurrentSubject->Category(1);
    // Width and tracker both start from the same unedited cells; otherwise the first edit would
    // also report what the setup changed.
    category.RecalcCellWidth(false);
    CellWidthTracker tracker;
    tracker.Rebuild(category);

    const QStringList texts
        = {"", "7", "85", "100", "12.5", "85.0000", "e", "B+", "1234567890", "99%", "3.25"};
    std::mt19937 random(9);
    int skipped = 0;
    for (int i = 0; i < 2000; ++i) {
        CGBCellRecord* cell = category.Cell(int(random() % 12), int(random() % 6));
        // The key has to be taken before the text is replaced, as the old one cannot be read from
        // the cell afterwards.
        const CellWidthTracker::Key before = CellWidthTracker::KeyOf(cell);
        cell->SetText(texts[int(random() % texts.size())]);
        cell->m_late = random() % 5 == 0;
        const bool maximaChanged = tracker.Update(before, CellWidthTracker::KeyOf(cell));
        const bool widthChanged = category.RecalcCellWidth(false);
        // Only this direction matters: changed maxima with an unchanged width cost a needless
        // walk, but the reverse would leave a wrong width.
        if (!maximaChanged) {
            ++skipped;
            EXPECT_FALSE(widthChanged) << i;
        }
    }
    // A tracker that reported a change every time would never reach the check above, so enough
    // edits must be skipped.
    EXPECT_GT(skipped, 1000);
}
