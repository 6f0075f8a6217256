#include "platform/AnsiCodec.h"
#include "platform/Archive.h"
#include "platform/ArchiveRegistry.h"
#include "platform/PackedText.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct PackedCase {
    QString text;
    bool onHeap;
};

// Texts at and past the edges of the two forms kept in the word.
const PackedCase kPackedCases[] = {
    {QString(), false},
    {QStringLiteral("95"), false},
    {QStringLiteral("A+"), false},
    {QStringLiteral("e"), false},
    {QStringLiteral("Absent!"), false},          // 7 characters of the code page
    {QStringLiteral("Absent!!"), true},          // 8
    {QString(QChar(0xD6)), false},               // the check mark
    {QString(QChar(0xE9)) + QStringLiteral("t"), false},
    {QStringLiteral("100.0000"), false},         // digits, 8
    {QStringLiteral("100.00000"), false},        // digits, 9: a half-filled last byte
    {QStringLiteral("-12345678.90E+"), false},   // digits, 14
    {QStringLiteral("123456789012345"), true},   // digits, 15
    {QStringLiteral("1 2"), false},
    {QStringLiteral("12 345678"), true},         // a blank is no digit
    {QString(QChar(0x20AC)), true},              // the code page's 0x80
    {QString(QChar(0x81)), true},                // a byte the code page leaves undefined
    {QString(QChar(0x3B1)), true},               // outside the code page
};

TEST(PackedText, KeepsEveryTextAndItsForm)
{
    for (const PackedCase& c : kPackedCases) {
        SCOPED_TRACE(c.text.toStdString());
        const PackedText packed(c.text);
        EXPECT_EQ(packed.ToString(), c.text);
        EXPECT_EQ(QString(packed), c.text);
        EXPECT_EQ(packed.size(), c.text.size());
        EXPECT_EQ(packed.isEmpty(), c.text.isEmpty());
        EXPECT_EQ(packed.Heap() != nullptr, c.onHeap);
        EXPECT_TRUE(packed == c.text);
        EXPECT_FALSE(packed == QString(c.text + QLatin1Char('x')));
        EXPECT_EQ(packed.Utf16().View(), c.text);
        // Equal texts are equal packed, whatever their form; unequal ones are not.
        EXPECT_EQ(packed, PackedText(c.text));
        EXPECT_FALSE(packed == PackedText(c.text + QLatin1Char('0')));
    }
}

TEST(PackedText, CopiesMovesAndAssignsOnItsOwn)
{
    PackedText a(QStringLiteral("a long text on the heap"));
    PackedText b = a;
    b = QStringLiteral("9");
    EXPECT_EQ(a.ToString(), QStringLiteral("a long text on the heap"));
    EXPECT_EQ(b.ToString(), QStringLiteral("9"));
    PackedText c = std::move(a);
    EXPECT_TRUE(a.isEmpty()); // NOLINT(bugprone-use-after-move): a moved-from text is empty
    const PackedText& self = c;
    c = self;
    EXPECT_EQ(c.ToString(), QStringLiteral("a long text on the heap"));
    c = QLatin1StringView("85%");
    EXPECT_TRUE(c == QLatin1StringView("85%"));
    EXPECT_EQ(c.Heap(), nullptr);
    c.clear();
    EXPECT_TRUE(c.isEmpty());
}

TEST(PackedText, ReadsCodePageBytesAsTheCodecDecodesThem)
{
    for (int b = 1; b < 256; ++b) {
        const char byte = char(b);
        const QByteArray bytes = QByteArray(1, byte) + "7";
        const QString decoded = AnsiCodec::Decode(bytes);
        const PackedText read = PackedText::FromCodePage(bytes);
        EXPECT_EQ(read.ToString(), decoded) << b;
        // The same form as the decoded text packed, so that the two compare equal.
        EXPECT_EQ(read, PackedText(decoded)) << b;
        EXPECT_EQ(read.Heap() != nullptr, PackedText(decoded).Heap() != nullptr) << b;
    }
}

// Every byte, first or last in a text of the longest that the word keeps as bytes, read
// from the middle of a stream reads as the codec decodes it.
TEST(PackedText, ArchiveReadsEveryByteOfAShortText)
{
    std::vector<QByteArray> texts;
    for (int b = 1; b < 256; ++b) {
        texts.push_back(QByteArray(1, char(b)) + "234567");
        texts.push_back("123456" + QByteArray(1, char(b)));
    }
    Archive out;
    for (const QByteArray& text : texts)
        out.WriteTextBytes(text);
    out.WriteTextBytes("padding");
    const ArchiveRegistry registry;
    Archive in(out.TakeBytes(), registry);
    for (const QByteArray& text : texts) {
        PackedText read;
        in.Io(read);
        EXPECT_EQ(read, PackedText::FromCodePage(text)) << text.toHex().toStdString();
        EXPECT_EQ(read.ToString(), AnsiCodec::Decode(text)) << text.toHex().toStdString();
    }
}

QByteArray WrittenAsQString(const QString& text)
{
    Archive out;
    QString copy = text;
    out.Io(copy);
    return out.TakeBytes();
}

TEST(PackedText, ArchiveWritesTheBytesOfTheSameText)
{
    const ArchiveRegistry registry;
    for (const PackedCase& c : kPackedCases) {
        SCOPED_TRACE(c.text.toStdString());
        Archive out;
        PackedText packed(c.text);
        out.Io(packed);
        const QByteArray bytes = out.TakeBytes();
        EXPECT_EQ(bytes, WrittenAsQString(c.text));
        Archive in(bytes, registry);
        PackedText read;
        in.Io(read);
        EXPECT_EQ(read.ToString(), AnsiCodec::Decode(AnsiCodec::Encode(c.text)));
        EXPECT_EQ(in.Remaining(), 0);
    }
}

TEST(PackedText, ArchiveFoldsAWideTextIntoTheCodePage)
{
    // 0xFF, 0xFFFE, then 2 characters of two bytes each: an alpha (outside the code page)
    // and a euro sign.
    const QByteArray bytes = QByteArray::fromHex("fffeff02b103ac20");
    const ArchiveRegistry registry;
    Archive in(bytes, registry);
    PackedText read;
    in.Io(read);
    EXPECT_EQ(read.ToString(), QStringLiteral("?") + QChar(0x20AC));
    EXPECT_EQ(in.Remaining(), 0);
}

// One stream reads many texts, and keeps the short ones it decoded: texts that share
// their first eight bytes, or differ only in length, must still each read as themselves.
TEST(PackedText, ArchiveReadsEveryTextOfOneStreamAsItself)
{
    QStringList texts;
    for (const PackedCase& c : kPackedCases)
        texts << c.text;
    // More texts of one head than the reader keeps, so that some meet in one place.
    for (int i = 0; i < 3000; ++i)
        texts << QStringLiteral("100.0000") + QString::number(i);
    texts << QStringLiteral("100.000") << QStringLiteral("1234567") << QStringLiteral("1");
    Archive out;
    for (int pass = 0; pass < 3; ++pass) {
        for (const QString& text : texts) {
            PackedText packed(text);
            out.Io(packed);
        }
    }
    const ArchiveRegistry registry;
    Archive in(out.TakeBytes(), registry);
    for (int pass = 0; pass < 3; ++pass) {
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            PackedText read(QStringLiteral("a text read over"));
            in.Io(read);
            EXPECT_EQ(read, PackedText::FromCodePage(AnsiCodec::Encode(text)));
        }
    }
    EXPECT_EQ(in.Remaining(), 0);
}

} // namespace
