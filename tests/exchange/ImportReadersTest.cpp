#include "exchange/CsvReader.h"
#include "exchange/ImportText.h"
#include "exchange/TabReader.h"

#include <gtest/gtest.h>

namespace {

using Records = std::vector<QStringList>;

} // namespace

TEST(CsvReaderTest, ReadsQuotedFieldsLineEndsAndEncodings)
{
    struct Case {
        QByteArray bytes;
        Records expected;
    };
    const Case cases[] = {
        // Quoted commas and doubled quotes; CR LF and LF; an empty field stays a field.
        {"a,\"b, c\",\"d\"\"e\"\r\nf,,g\n", {{"a", "b, c", "d\"e"}, {"f", "", "g"}}},
        // A quoted field may span lines; a last line without a line end is a record.
        {"\"x\r\ny\",z", {{"x\r\ny", "z"}}},
        // Blank lines and lines of blanks or bare commas are no records.
        {"a\r\n\r\n  \n,,\nb\n", {{"a"}, {"b"}}},
        // A line ending in a comma ends in an empty field.
        {"a,b,\n", {{"a", "b", ""}}},
        // Quotes that are not doubled inside a quoted field, as the exports write them.
        {"\"He said \"hi\" there\",1\n", {{"He said \"hi\" there", "1"}}},
        {"\"Label\",\"Q \"2\"\",\"\"\"\",\"a\"\"\"\n", {{"Label", "Q \"2\"", "\"", "a\""}}},
        // A quote inside an unquoted field is a character.
        {"5\" ruler,2\n", {{"5\" ruler", "2"}}},
        // A UTF-8 byte-order mark is dropped and the text read as UTF-8 ...
        {"\xEF\xBB\xBFname\nZo\xC3\xAB\n", {{"name"}, {QStringLiteral("Zo\u00eb")}}},
        // ... otherwise the bytes are Windows-1252.
        {"Zo\xEB,\x80\n", {{QStringLiteral("Zo\u00eb"), QStringLiteral("\u20ac")}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvReader::Read(c.bytes), c.expected) << c.bytes.toStdString();
}

TEST(TabReaderTest, SplitsAtEveryTabAndSkipsBlankLines)
{
    const Records records = TabReader::Read("x\t3\t\tSmith, Al\r\n\r\ny\t5\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (QStringList{"x", "3", "", "Smith, Al"}));
    EXPECT_EQ(records[0].value(19), QString());
    EXPECT_EQ(records[1], (QStringList{"y", "5"}));
}

TEST(ImportTextTest, LinesDropTheirEnds)
{
    EXPECT_EQ(ImportText::Lines("a\r\n\"b\", c\n\nd"), (QStringList{"a", "\"b\", c", "", "d"}));
    EXPECT_TRUE(ImportText::Lines("").isEmpty());
}
