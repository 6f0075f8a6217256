/*
 * Tests one assignment's record: how the typed weight sets the number and the flag, what Clear
 * resets, and which fields are stored. The weight is changed through SetWeightText, which keeps
 * text, number and flag in step.
 */
#include "model/CGBAssignRecord.h"

#include "support/RecordBytes.h"

#include <gtest/gtest.h>

TEST(CGBAssignRecord, WeightTextGivesWeightAndWeightedFlag)
{
    const struct {
        const char* text;
        float weight;
        std::uint8_t weighted;
    } cases[] = {{"2", 2, 1}, {"1.0", 1, 0}, {"1", 1, 0}, {"x", 0, 1}, {"", 0, 1}, {"0.5", 0.5f, 1}};
    // One record serves all rows, so each text must also replace what the row before it left
    // behind.
    CGBAssignRecord record;
    EXPECT_EQ(record.m_weightText, QStringLiteral("1.0"));
    EXPECT_EQ(record.m_weighted, 0);
    for (const auto& c : cases) {
        record.SetWeightText(QString::fromLatin1(c.text));
        EXPECT_EQ(record.m_weight, c.weight) << c.text;
        EXPECT_EQ(record.m_weighted, c.weighted) << c.text;
    }
}

TEST(CGBAssignRecord, ClearRestoresDefaultsButKeepsTheSpareText)
{
    CGBAssignRecord record;
    record.SetDescription(QStringLiteral("Essay"));
    record.SetDate(QStringLiteral("3/5"));
    record.SetPrivateInfo(QStringLiteral("p"));
    record.SetWeightText(QStringLiteral("3"));
    // The fields are moved off their defaults first, or a Clear that did nothing would pass.
    record.m_flag = 1;
    record.m_reportText = QStringLiteral("r");
    record.m_spareText = QStringLiteral("s");
    record.Clear();
    EXPECT_TRUE(record.m_description.isEmpty() && record.m_date.isEmpty() && record.m_privateInfo.isEmpty());
    EXPECT_TRUE(record.m_reportText.isEmpty());
    EXPECT_EQ(record.m_weightText, QStringLiteral("1.0"));
    EXPECT_EQ(record.m_weight, 1.0f);
    EXPECT_EQ(record.m_weighted, 0);
    EXPECT_EQ(record.m_flag, 0);
    EXPECT_EQ(record.m_spareText, QStringLiteral("s"));
}

TEST(CGBAssignRecord, StoredLayoutIsExactAndRoundTrips)
{
    CGBAssignRecord record;
    record.SetWeightText(QStringLiteral("2"));
    record.SetPrivateInfo(QStringLiteral("p"));
    record.SetDate(QStringLiteral("d"));
    record.SetDescription(QStringLiteral("D"));
    record.m_reportText = QStringLiteral("not here");
    Archive ar;
    record.Serialize(ar);
    // A round trip alone would still pass if writing and reading changed together. The fixed bytes
    // also hold the order and size of the stored fields.
    EXPECT_EQ(ar.Bytes(), QByteArray::fromHex("01" "00000040" "00" "0132" "0170" "0164" "0144"));
    auto copy = ExpectByteRoundTrip(record);
    // Stops the test here if there is no copy, as the lines below read through it.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_description, QStringLiteral("D"));
    EXPECT_EQ(copy->m_weight, 2.0f);
    // The report text is not stored, so the copy comes back without it.
    EXPECT_TRUE(copy->m_reportText.isEmpty());
}
