/*
 * Checks a single cell: how its text, percent text, length and value follow each other, how an
 * edit is cancelled, and how the cell is displayed, stored and passed on as text. The fixture
 * places one score cell in a real category because its percent and value depend on the
 * maximum-points cell of the column and on the subject's letter scale. The tests change the cell
 * by typing or through its setters and then read its fields directly. A counting pane shows which
 * changes were reported.
 */
#include "model/CGBCellRecord.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "model/TransferText.h"
#include "support/ClassBuilder.h"
#include "support/RecordBytes.h"
#include "support/RecordingWindow.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// One score cell in a one-column category of a class with the default letter scale.
class CellTest : public ::testing::Test
{
protected:
    CellTest()
    {
        auto subject = std::make_unique<CGBSubject>();
        subject->m_gradeScale = DefaultLetterScale();
        doc.ShowSubject(*subject);
        doc.m_subjects.push_back(std::move(subject));
        category.SetDocument(&doc);
        category.SetSubject(doc.SubjectInFront());
        // Any number but 1 would do: a summary category has no header cells, and the maximum below
        // would then be null.
        category.m_number = 2;
        category.BuildGrid(1, 1);
        cell = category.Cell(0, 0);
        maximum = category.HeaderCell(1, 0);
        // Attached last, so the pane counts only what a test does and nothing from this set-up.
        doc.SetObserver(&pane);
    }

    // Sends the keys one at a time, as the cell would get them from a keyboard, and ignores
    // whether each was accepted. Tests that need the answer call TypeChar themselves.
    void Type(const char* keys, bool percentMode = false)
    {
        for (const char* k = keys; *k; ++k)
            cell->TypeChar(QChar(*k), maximum, percentMode);
    }

    TestEnvironment env;
    RecordingWindow pane;
    CGDoc doc{AppState::Global()};
    // Declared after the document, so the category is destroyed first. The two pointers below
    // refer to cells that the category owns.
    CGBCategory category;
    CGBCellRecord* cell = nullptr;
    CGBCellRecord* maximum = nullptr;
};

} // namespace

TEST_F(CellTest, TypingKeepsTextPercentAndValueInStep)
{
    struct Case {
        const char* maximum;
        const char* typed;
        bool percentMode;
        const char* text;
        const char* percent;
        float value;
    };
    // A score of 85 out of 50 gives 85 / 50 x 100 = 170 percent. In percent mode the typed 80
    // becomes the percent, and the text is worked out from it: 80 percent of 50 is 40. The letter
    // B stands for 85.5 percent in the scale, which is 42.75 of 50 points.
    const Case cases[] = {
        {"50", "85", false, "85", "170.0000", 85},
        {"50", "40%", false, "40%", "40.0000", 20},
        {"50", "80", true, "40.0000", "80", 40},
        {"", "80", true, "80.0000", "80", 80},
        {"50", "e", false, "e", "e", 0},
        {"50", "B", false, "B", "85.5000", 42.75f},
        {"50", "8%5", false, "8%5", "85.0000", 0}, // "%" inside: no value
        {"", "85", false, "85", "", 85},           // no maximum: the percent stays
        {"0", "85", false, "85", "", 85},
    };
    for (const Case& c : cases) {
        // Without a maximum the percent text is not updated, so a percent left by the previous
        // case would remain and fail the next one.
        cell->Clear();
        maximum->m_text = QString::fromLatin1(c.maximum);
        Type(c.typed, c.percentMode);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(cell->m_text, QLatin1String(c.text));
        EXPECT_EQ(cell->m_uncurvedText, QLatin1String(c.text));
        EXPECT_EQ(cell->m_percentText, QLatin1String(c.percent));
        EXPECT_EQ(cell->m_length, cell->m_text.size());
        EXPECT_FLOAT_EQ(cell->GetValue(maximum, false), c.value);
    }
}

TEST_F(CellTest, EleventhCharacterIsRefusedAndTheTyperIsTold)
{
    maximum->SetText(QStringLiteral("50"));
    Type("1234567890");
    // The cell holds ten characters. A refused one returns false and leaves the text as it was,
    // and a further try gives the same answer.
    EXPECT_FALSE(cell->TypeChar(QChar('1'), maximum, false));
    EXPECT_EQ(cell->m_text, QStringLiteral("1234567890"));
    EXPECT_FALSE(cell->TypeChar(QChar('2'), maximum, false));
    EXPECT_EQ(cell->m_text, QStringLiteral("1234567890"));
    // Backspace is accepted in a full cell, since it makes the text shorter. With the one below,
    // two characters go in all.
    EXPECT_TRUE(cell->TypeChar(QChar(8), maximum, false));

    Type("\b");
    EXPECT_EQ(cell->m_text, QStringLiteral("12345678"));
    EXPECT_EQ(cell->m_uncurvedText, QStringLiteral("1234567890")); // backspace leaves it
}

TEST_F(CellTest, EmptyTextsAndLettersOutsideTheScale)
{
    maximum->SetText(QStringLiteral("50"));
    cell->SetText(QStringLiteral("85"));
    cell->SetText(QString());
    // Emptying the text does not clear the percent text, so the old 170 percent is still there.
    // The value must come from the empty text and be 0.
    EXPECT_EQ(cell->m_percentText, QStringLiteral("170.0000"));
    EXPECT_EQ(cell->GetValue(maximum, false), 0);

    // A letter the scale values at 0 takes its value from the percent text.
    cell->m_text = QStringLiteral("Z");
    // 75 percent of 50 points is 37.5.
    cell->m_percentText = QStringLiteral("75");
    EXPECT_FLOAT_EQ(cell->GetValue(maximum, false), 37.5f);

    cell->m_text = QStringLiteral("B");
    // With no maximum cell, a letter's value is its share of 1: 85.5 percent is 0.855. The other
    // setting of the flag gives 0 for the same letter.
    EXPECT_FLOAT_EQ(cell->GetValue(nullptr, false), 0.855f);
    EXPECT_EQ(cell->GetValue(nullptr, true), 0);
}

TEST_F(CellTest, APercentIsItsNumberOnlyWithoutAMaximumCell)
{
    cell->m_text = QStringLiteral("82.5%");
    EXPECT_FLOAT_EQ(cell->GetValue(nullptr, true), 82.5f);
    // An empty maximum is not the same as none: the cell exists but gives no points to take a
    // percent of. With 40 points, 82.5 percent is 33.
    EXPECT_EQ(cell->GetValue(maximum, true), 0); // a maximum cell left empty
    maximum->SetText(QStringLiteral("40"));
    EXPECT_FLOAT_EQ(cell->GetValue(maximum, true), 33.0f);
}

TEST(CellRecord, WithoutADocumentNothingIsConvertedButTheLengthFollowsTheText)
{
    TestEnvironment env;
    CGBCategory category;
    category.m_number = 2;
    category.BuildGrid(1, 1);
    CGBCellRecord* cell = category.Cell(0, 0);
    CGBCellRecord* maximum = category.HeaderCell(1, 0);
    maximum->SetText(QStringLiteral("50"));
    cell->TypeChar(QChar('8'), maximum, false);
    cell->TypeChar(QChar('5'), maximum, false);
    EXPECT_EQ(cell->m_text, QStringLiteral("85"));
    EXPECT_EQ(cell->m_length, 2);
    EXPECT_TRUE(cell->m_percentText.isEmpty());
    cell->SetText(QStringLiteral("B"));
    // The letter scale is reached through the document, so here a letter has no value even though
    // the maximum is 50.
    EXPECT_EQ(cell->GetValue(maximum, false), 0);
}

TEST_F(CellTest, CancelEditSwapsBackAndForth)
{
    cell->SetText(QStringLiteral("85"));
    // EndEdit fixes the state that a later CancelEdit returns to. CancelEdit swaps the two states,
    // so a second call brings the cancelled text back.
    cell->EndEdit();
    cell->SetText(QStringLiteral("90"));
    cell->CancelEdit();
    EXPECT_EQ(cell->m_text, QStringLiteral("85"));
    cell->CancelEdit();
    EXPECT_EQ(cell->m_text, QStringLiteral("90"));
    // After this, "90" is the settled state, and a cancel without a new change has nothing to
    // bring back.
    cell->EndEdit();
    cell->CancelEdit();
    EXPECT_EQ(cell->m_text, QStringLiteral("90"));
}

TEST_F(CellTest, SeveralSettersOfOneEditAreCancelledTogether)
{
    cell->SetText(QStringLiteral("85"));
    cell->SetUncurvedText(QStringLiteral("80"));
    cell->m_late = 1;
    cell->EndEdit();
    // Clear and SetText belong to one edit. The cancel must return to the state before Clear, not
    // to the empty cell between the two calls.
    cell->Clear();
    cell->SetText(QStringLiteral("90"));
    cell->CancelEdit();
    EXPECT_EQ(cell->m_text, QStringLiteral("85"));
    EXPECT_EQ(cell->m_uncurvedText, QStringLiteral("80"));
    EXPECT_EQ(cell->m_length, 2);
    EXPECT_EQ(cell->m_late, 1);
    cell->CancelEdit();
    EXPECT_EQ(cell->m_text, QStringLiteral("90"));
    // Swapping back also restores the late flag as Clear left it.
    EXPECT_EQ(cell->m_late, 0);
}

TEST_F(CellTest, SettersTellThePaneExceptInAnOwnerWithoutColumns)
{
    cell->SetText(QStringLiteral("1"));
    cell->SetUncurvedText(QStringLiteral("1"));
    cell->Clear();
    cell->BeginEdit();
    cell->EndEdit();
    // The three setters count once each; beginning and ending an edit without a change adds
    // nothing.
    EXPECT_EQ(pane.modified, 3);

    CGBCategory empty;
    // The cell has a document, but its owner has no columns. The text is still set, only the
    // report is left out.
    CGBCellRecord orphan(&doc, &empty, 0);
    orphan.SetText(QStringLiteral("7"));
    EXPECT_EQ(orphan.m_text, QStringLiteral("7"));
    EXPECT_EQ(pane.modified, 3);
}

// Each mark from a cell scored 85 and marked late: what the cell holds after, and whether the
// class was told (nothing changes when the cell already is so).
TEST_F(CellTest, MarksSetAndRemovedOnAScore)
{
    using Mark = CGBCellRecord::Mark;
    const auto check = QString(QChar(CGBCellRecord::kCheckMarkChar));
    struct Case {
        Mark mark;
        bool on;
        bool changed;
        int late;
        int incomplete;
        int checkMark;
        QString text;
    };
    // Late and incomplete exclude each other, so setting incomplete takes late away. A check mark
    // replaces the score text but leaves late as it is.
    const Case cases[] = {
        {Mark::Late, true, false, 1, 0, 0, QStringLiteral("85")},
        {Mark::Late, false, true, 0, 0, 0, QStringLiteral("85")},
        {Mark::Incomplete, true, true, 0, 1, 0, QStringLiteral("85")},
        {Mark::Incomplete, false, false, 1, 0, 0, QStringLiteral("85")},
        {Mark::Check, true, true, 1, 0, 1, check},
        {Mark::Check, false, false, 1, 0, 0, QStringLiteral("85")},
    };
    maximum->SetText(QStringLiteral("100"));
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mark) * 2 + int(c.on));
        cell->SetText(QStringLiteral("85"));
        cell->m_late = 1;
        cell->m_incomplete = 0;
        cell->m_checkMark = 0;
        cell->EndEdit();
        // Preparing the cell marks the document as modified. The flag is reset here so that it
        // shows the effect of SetMark alone.
        doc.SetModified(false, false);

        EXPECT_EQ(cell->SetMark(c.mark, c.on), c.changed);
        EXPECT_EQ(cell->m_late, c.late);
        EXPECT_EQ(cell->m_incomplete, c.incomplete);
        EXPECT_EQ(cell->m_checkMark, c.checkMark);
        EXPECT_EQ(cell->m_text, c.text);
        EXPECT_EQ(cell->m_length, c.text.size());
        EXPECT_EQ(cell->m_percentText.isEmpty(), c.checkMark == 1); // a check mark is no score
        EXPECT_EQ(doc.IsModified(), c.changed);
    }
}

TEST_F(CellTest, DisplayTextUsesTheDocumentsDecimalPlaces)
{
    struct Case {
        int decimals;
        const char* text;
        const char* shown;
    };
    // Numbers are rounded to the document's places, so 85.25 shows as 85.3, and a percent sign is
    // left out. A letter is shown as it is.
    const Case cases[] = {
        {1, "85.25", "85.3"},
        {0, "85%", "85"},
        {2, "7", "7.00"},
        {0, "B+", "B+"},
        {0, "123456.5", "123456.5"}, // too wide to format: the text as typed
    };
    for (const Case& c : cases) {
        doc.m_decimalPlaces = c.decimals;
        cell->m_text = QString::fromLatin1(c.text);
        cell->m_uncurvedText = cell->m_text;
        EXPECT_EQ(cell->GetDisplayText(), QLatin1String(c.shown)) << c.text;
        EXPECT_EQ(cell->GetUncurvedDisplayText(), QLatin1String(c.shown)) << c.text;
    }
}

TEST_F(CellTest, StoredLayoutIsExactAndRoundTrips)
{
    cell->m_maxChars = 35;
    cell->m_categoryNumber = 2;
    cell->m_stored = 1;
    cell->m_value = 1.5f;
    cell->m_text = QStringLiteral("85");
    cell->m_length = 2;
    cell->m_uncurvedText = QStringLiteral("86");
    cell->m_percentText = QStringLiteral("170.0000"); // appended block, not here
    Archive ar;
    cell->Serialize(ar);
    // 2300 is the character limit 35, low byte first, and 0000c03f is 1.5 as a four-byte float.
    // Each text follows its length, 02.
    EXPECT_EQ(ar.Bytes(), QByteArray::fromHex("2300" "0200" "01" "0200" "0000c03f" "023835" "023836"));
    // The limit is written as it was and lowered afterwards, so the byte round trip has to come
    // after this first write.
    EXPECT_EQ(cell->m_maxChars, 10);

    auto copy = ExpectByteRoundTrip(*cell);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_text, QStringLiteral("85"));
    EXPECT_EQ(copy->m_uncurvedText, QStringLiteral("86"));
    EXPECT_EQ(copy->m_value, 1.5f);
    EXPECT_EQ(copy->m_maxChars, 10);
    EXPECT_TRUE(copy->m_percentText.isEmpty());
}

TEST_F(CellTest, TransferTextRoundTripsAndShortTextsReadAsFarAsTheyGo)
{
    cell->m_text = QStringLiteral("17.5");
    cell->m_uncurvedText = QStringLiteral("15");
    cell->SetSpareText(QStringLiteral("s"));
    cell->m_percentText = QStringLiteral("87.5000");
    cell->m_maxChars = 10;
    cell->m_categoryNumber = 3;
    cell->m_length = 4;
    cell->m_value = 2.25f;
    cell->m_late = 1;
    cell->m_incomplete = 1;
    const QString text = cell->GetTransferText();
    // Each of the 13 fields ends with a tab, the last one too. The value is written with one
    // decimal, so 2.25 travels as 2.3.
    EXPECT_EQ(text, QStringLiteral("17.5\t15\ts\t87.5000\t10\t3\t0\t4\t2.3\t1\t0\t0\t1\t"));

    CGBCellRecord copy;
    // Set beforehand to prove that a 0 in the text overwrites an old flag.
    copy.m_dropped = 1;
    int position = 0;
    // Two records are joined, but one call must stop after the first; the position then equals the
    // length of one.
    copy.ParseTransferText(text + text, position);
    EXPECT_EQ(position, text.size());
    EXPECT_EQ(copy.GetTransferText(), text);
    EXPECT_EQ(copy.m_dropped, 0);

    CGBCellRecord partial;
    position = 0;
    partial.ParseTransferText(QStringLiteral("9\t8"), position);
    EXPECT_EQ(partial.m_text, QStringLiteral("9"));
    EXPECT_EQ(partial.m_uncurvedText, QStringLiteral("8"));
    // The text ends after two fields. Those not reached keep the values of a new cell, and the
    // position stops at the end of the text.
    EXPECT_EQ(partial.m_maxChars, 35);
    EXPECT_EQ(position, 3);
}
