/*
 * Pins down the bytes of the seating records and the arithmetic between pixels and fractions of
 * the room. Positions are built by a helper, written through an Archive and compared with hex
 * literals, or read back with the class registry and written again. The remaining tests work on
 * the records directly: a place is stored as a fraction of the room's rectangle, so it can be
 * turned into pixels for a room of another size.
 */
#include "document/ClassFileRegistry.h"
#include "platform/Archive.h"
#include "records/CGBSeatArrangement.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Two digits make one byte, in stored order. Numbers are little-endian, so "0f00" is 15.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The offsets give the three numbers different values, so two fields written in the wrong order
// would show. Index 1 gives 1, 2 and 8.
std::unique_ptr<CGBSeatPosition> Position(std::uint16_t index, float y, float x)
{
    auto p = std::make_unique<CGBSeatPosition>();
    p->m_seatIndex = index;
    p->m_studentNumber = std::uint16_t(index + 1);
    p->m_seatNumber = std::uint16_t(index + 7);
    p->m_yFraction = y;
    p->m_xFraction = x;
    return p;
}

// The current arrangement written directly, then a list of saved ones, as the class file does.
QByteArray WriteSeating(CGBSeatArrangement& current, std::vector<std::unique_ptr<CGBSeatArrangement>>& saved)
{
    Archive ar;
    // Both parts share one archive, so a class name written for the current arrangement can be
    // referred to by the saved ones. Reading must follow the same order.
    current.Serialize(ar);
    ar.IoOwnedList(saved);
    return ar.TakeBytes();
}

} // namespace

TEST(CGBSeatPosition, BodyIsFourteenBytesInFieldOrder)
{
    auto p = Position(1, 0.5f, 1.5f); // y before x
    Archive ar;
    // The object header comes before the body and ends with the name's length, 15, and the name.
    // The body is three 16-bit numbers and two floats, 6 + 8 = 14 bytes; 0.5 is stored as 0000003f
    // and 1.5 as 0000c03f.
    ar.WriteObject(p.get());
    EXPECT_EQ(ar.Bytes(),
        Hex("ffff" "0000" "0f00") + QByteArray("CGBSeatPosition") + Hex("0100" "0200" "0800" "0000003f" "0000c03f"));
}

TEST(CGBSeatArrangement, EmptyArrangementIsEightBytes)
{
    CGBSeatArrangement a;
    Archive ar;
    a.Serialize(ar);
    // The groups are 2 + 1 + 2 + 2 + 1 = 8 bytes, the first being the count of positions.
    EXPECT_EQ(ar.Bytes(), Hex("0000" "00" "0000" "0000" "00"));
}

TEST(CGBSeatArrangement, SeatingRoundTripsByteForByte)
{
    CGBSeatArrangement current(5, 6, 1, 1);
    current.m_positions.push_back(Position(0, 0.25f, 0.75f));
    // An empty entry has to keep its slot, so that later positions do not move to another index.
    current.m_positions.push_back(nullptr);
    std::vector<std::unique_ptr<CGBSeatArrangement>> saved;
    saved.push_back(std::make_unique<CGBSeatArrangement>(2, 3, 0, 0));
    saved.back()->m_name = QStringLiteral("A name longer than fifteen");
    saved.back()->m_positions.push_back(Position(4, 0.1f, 0.2f));

    const QByteArray bytes = WriteSeating(current, saved);
    // Later positions, also in other arrangements, carry only the class reference 0x8001.
    EXPECT_EQ(bytes.count("CGBSeatPosition"), 1);
    // The reference 0x8001 with its low byte first, then the numbers that index 4 gives: 4, 5 and
    // 11.
    EXPECT_TRUE(bytes.contains(Hex("0180" "0400" "0500" "0b00")));

    Archive in(bytes, ClassFileRegistry());
    CGBSeatArrangement current2;
    current2.Serialize(in);
    std::vector<std::unique_ptr<CGBSeatArrangement>> saved2;
    // The same call that wrote the list reads it here; the archive's direction decides which.
    in.IoOwnedList(saved2);
    // Nothing left over means the reader consumed exactly what the writer produced.
    EXPECT_EQ(in.Remaining(), 0);
    ASSERT_EQ(current2.m_positions.size(), 2u);
    EXPECT_EQ(current2.m_positions[1], nullptr);
    EXPECT_EQ(current2.m_rows, 5);
    EXPECT_EQ(current2.m_columns, 6);
    EXPECT_EQ(current2.m_gridOn, 1);
    ASSERT_EQ(saved2.size(), 1u);
    EXPECT_EQ(saved2[0]->m_name, QStringLiteral("A name longer than fifteen"));
    EXPECT_EQ(saved2[0]->m_positions[0]->m_xFraction, 0.2f);
    // Writing the loaded records again also covers the fields not compared one by one above.
    EXPECT_EQ(WriteSeating(current2, saved2), bytes);
}

TEST(CGBSeatArrangement, MalformedSeatingFailsTheLoad)
{
    auto nan = std::numeric_limits<float>::quiet_NaN();
    auto inf = std::numeric_limits<float>::infinity();
    // One bad value at a time, NaN in y and then infinity in x, so each field's check is tested
    // alone. Writing accepts them; it is the load that throws.
    for (auto [y, x] : {std::pair{nan, 0.0f}, std::pair{0.0f, inf}}) {
        CGBSeatArrangement a;
        a.m_positions.push_back(Position(0, y, x));
        Archive out;
        a.Serialize(out);
        Archive in(out.Bytes(), ClassFileRegistry());
        CGBSeatArrangement b;
        EXPECT_THROW(b.Serialize(in), ArchiveException);
    }
    // A count of 5 positions with bytes for far fewer.
    Archive in(Hex("0500" "0000" "00"), ClassFileRegistry());
    // Only three bytes follow the count, so the load must end in an exception.
    CGBSeatArrangement b;
    EXPECT_THROW(b.Serialize(in), ArchiveException);
}

TEST(CGBSeatPosition, ConvertsBetweenPixelsAndFractions)
{
    struct Case {
        QRect room;
        float left, top;
        std::int16_t backLeft, backTop;
    };
    // In the first case (400 - 100) / 600 and (250 - 50) / 400 are both 0.5, and going back gives
    // 0.5 * 600 + 100 = 400 and 0.5 * 400 + 50 = 250. The offset of the room is taken off and
    // added again.
    const Case cases[] = {
        {QRect(100, 50, 600, 400), 400, 250, 400, 250}, // the centre stays the centre
        {QRect(0, 0, 100, 100), 33.3333333f, 0, 33, 0}, // a fraction of a pixel is dropped
        {QRect(0, 0, 0, 0), 12, 34, 0, 0},              // an empty room gives fraction 0
    };
    for (const Case& c : cases) {
        CGBSeatPosition p;
        p.SetFromPixels(c.left, c.top, c.room);
        // A room of no width or height must not lead to a division by zero, whose infinity or NaN
        // the load would reject.
        EXPECT_TRUE(std::isfinite(p.m_xFraction) && std::isfinite(p.m_yFraction));
        const SeatPixels px = p.ToPixels(c.room);
        EXPECT_EQ(px.left, c.backLeft);
        EXPECT_EQ(px.top, c.backTop);
    }
    CGBSeatPosition p;
    p.SetFromPixels(400, 250, QRect(100, 50, 600, 400));
    EXPECT_FLOAT_EQ(p.m_xFraction, 0.5f);
    EXPECT_FLOAT_EQ(p.m_yFraction, 0.5f);
    // The same fractions in another room: half of 1000 and half of 300.
    const SeatPixels big = p.ToPixels(QRect(0, 0, 1000, 300));
    EXPECT_EQ(big.left, 500);
    EXPECT_EQ(big.top, 150);
}

TEST(CGBSeatArrangement, UpdateOverwritesAppendsPastTheEndAndIgnoresNegativeIndexes)
{
    const QRect room(0, 0, 200, 100);
    CGBSeatArrangement a;
    a.AddSeatPosition({0, 1, 1, QPoint(20, 10)}, room);
    a.m_positions.push_back(nullptr);

    // Replaces entry 0 in place. The pixels are divided by the room's size, so x becomes 100 / 200
    // = 0.5.
    a.UpdateSeatPosition({0, 3, 4, QPoint(100, 50)}, 0, room);
    EXPECT_EQ(a.m_positions[0]->m_studentNumber, 3);
    EXPECT_FLOAT_EQ(a.m_positions[0]->m_xFraction, 0.5f);

    a.UpdateSeatPosition({1, 2, 2, QPoint(0, 0)}, 1, room); // a null entry gets a position
    ASSERT_NE(a.m_positions[1], nullptr);
    EXPECT_EQ(a.m_positions[1]->m_seatIndex, 1);

    a.UpdateSeatPosition({2, 5, 5, QPoint(0, 0)}, 2, room); // index == size appends
    a.UpdateSeatPosition({9, 9, 9, QPoint(0, 0)}, -1, room);
    // The append made the third entry, and the call with -1 neither added one nor changed the
    // last.
    ASSERT_EQ(a.m_positions.size(), 3u);
    EXPECT_EQ(a.m_positions[2]->m_studentNumber, 5);
}

TEST(CGBSeatPosition, PixelsSaturateAtSixteenBits)
{
    CGBSeatPosition p;
    // The products are 1e9 and -1e9, far outside 16 bits. Converting such a float directly to the
    // integer type is undefined in C++, so the value has to be clamped first, to 32767 and -32768.
    p.m_xFraction = 1e6f;
    p.m_yFraction = -1e6f;
    const SeatPixels px = p.ToPixels(QRect(0, 0, 1000, 1000));
    EXPECT_EQ(px.left, std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(px.top, std::numeric_limits<std::int16_t>::min());
}
