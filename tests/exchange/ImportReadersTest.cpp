#include "exchange/ImportReader.h"

#include "ImportClass.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using Records = std::vector<QStringList>;
using Format = ImportReader::Format;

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
        // Lines that end in CR alone, as older spreadsheets write them, alone or after a
        // CR LF heading; a quoted field keeps its CR; a CR LF is one line end, not two.
        {"a,b\rc,\"d\re\"\rf", {{"a", "b"}, {"c", "d\re"}, {"f"}}},
        {"id,name\r\n58,\"Smith, Ann\"\r59,Jones\r\r\n60,Lee\r",
            {{"id", "name"}, {"58", "Smith, Ann"}, {"59", "Jones"}, {"60", "Lee"}}},
        // Quotes that are not doubled inside a quoted field, as older exports wrote them.
        {"\"He said \"hi\" there\",1\n", {{"He said \"hi\" there", "1"}}},
        {"\"Label\",\"Q \"2\"\",\"\"\"\",\"a\"\"\"\n", {{"Label", "Q \"2\"", "\"", "a\""}}},
        // A quote inside an unquoted field is a character.
        {"5\" ruler,2\n", {{"5\" ruler", "2"}}},
        // A UTF-8 byte-order mark is dropped and the text read as UTF-8 ...
        {"\xEF\xBB\xBFname\nZo\xC3\xAB\n", {{"name"}, {QStringLiteral("Zo\u00eb")}}},
        // ... and so is valid UTF-8 without one, as spreadsheets save CSV ...
        {"M\xC3\xBCller,Zo\xC3\xAB\n", {{QStringLiteral("M\u00fcller"), QStringLiteral("Zo\u00eb")}}},
        // ... while anything else is Windows-1252.
        {"Zo\xEB,\x80\n", {{QStringLiteral("Zo\u00eb"), QStringLiteral("\u20ac")}}},
        {"M\xC3\xBCller\nZo\xEB\n", {{QStringLiteral("M\u00c3\u00bcller")}, {QStringLiteral("Zo\u00eb")}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Csv(c.bytes).ToVector(), c.expected) << c.bytes.toStdString();
}

TEST(ImportReaderTest, OtherFormatsSplitLinesAndTabs)
{
    const ImportRecords tabs = Tabs("x\t3\t\tSmith, Al\r\n\r\ny\t5\n");
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0], (QStringList{"x", "3", "", "Smith, Al"}));
    EXPECT_EQ(tabs[0].value(19), QString());
    EXPECT_EQ(tabs[1], (QStringList{"y", "5"}));
    EXPECT_EQ(tabs.Line(1), 3u);

    const ImportRecords lines = Lines("a\r\n\"b\", c\n\nd");
    EXPECT_EQ(lines.ToVector(), (Records{{"a"}, {"\"b\", c"}, {"d"}}));
    EXPECT_EQ(lines.Line(2), 4u);
    EXPECT_TRUE(Lines("").empty());

    // CR alone ends a line of either format too, and the lines keep their numbers.
    const ImportRecords crLines = Lines("a\rb\r\r\nc\nd\r");
    EXPECT_EQ(crLines.ToVector(), (Records{{"a"}, {"b"}, {"c"}, {"d"}}));
    EXPECT_EQ(crLines.Line(2), 4u);
    EXPECT_EQ(Tabs("x\t3\ry\t5\r").ToVector(), (Records{{"x", "3"}, {"y", "5"}}));
}

// A file that breaks a rule is refused whole, with a message that names the line.
TEST(ImportReaderTest, RefusesTheWholeFileAtTheFirstFault)
{
    struct Case {
        QByteArray bytes;
        Format format;
        QString error;
    };
    const QString nothing = QStringLiteral(" Nothing was imported.");
    const Case cases[] = {
        // A quote that is never closed would swallow every line after it.
        {"57,Ok,Al\r\n58,\"Smith,Ann\r\n59,Jones,Bo\r\n60,Lee,Cy\r\n", Format::Csv,
            "A quote opened on line 2 of the file is not closed." + nothing},
        {"\"Smith", Format::Csv, "A quote opened on line 1 of the file is not closed." + nothing},
        // A quote inside a quoted field that neither doubles nor closes it, before the line
        // ends: read on, the field would take the next record into it.
        {"58,\"Smith, Ann\",\"12 Main St\" Apt 4\r\n59,\"Jones, Bo\",\"3 Elm\"\r\n", Format::Csv,
            "A quote inside a quoted value on line 1 of the file is neither doubled nor the end of the value."
                + nothing},
        {"id,address\r58,\"5 \"Elm\" Rd\" ,x\r59,\"Oak\"\r", Format::Csv,
            "A quote inside a quoted value on line 2 of the file is neither doubled nor the end of the value."
                + nothing},
        // Characters that the class file cannot hold, from a UTF-8 file.
        {"ok\nStudent \xCE\xA9mega\n", Format::Lines,
            "The character \"\u03a9\" (U+03A9) in line 2 of the file cannot be stored in a class file." + nothing},
        {"a,\"x\ny\",\xF0\x9F\x98\x80\n", Format::Csv,
            "The character \"\U0001F600\" (U+1F600) in line 1 of the file cannot be stored in a class file." + nothing},
        {"1\t2\n3\t\xE4\xB8\xAD\n", Format::Tabs,
            "The character \"\u4e2d\" (U+4E2D) in line 2 of the file cannot be stored in a class file." + nothing},
    };
    for (const Case& c : cases) {
        const ImportReader::File file = ImportReader::Read(c.bytes, c.format);
        EXPECT_EQ(file.error, c.error) << c.bytes.toStdString();
        EXPECT_TRUE(file.records.empty());
    }
}

// The limits stop the reading where they are passed, not after the whole file is in memory.
TEST(ImportReaderTest, StopsReadingAtTheLimits)
{
    for (const QByteArray& lineEnd : {QByteArray("\r\n"), QByteArray("\r")}) {
        const QByteArray line = "Name, Some" + lineEnd;
        QByteArray names;
        for (std::size_t i = 0; i < ImportReader::kMaxRecords + 100; ++i)
            names += line;
        QBuffer device(&names);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        const ImportReader::File tooLong = ImportReader::Read(device, Format::Lines);
        EXPECT_EQ(tooLong.error, "This file holds more students than a class can have (32767). Nothing was imported.");
        EXPECT_TRUE(tooLong.records.empty());
        EXPECT_LT(device.pos(), names.size()); // the lines after the limit were never read

        names.truncate(qsizetype(ImportReader::kMaxRecords) * line.size());
        EXPECT_EQ(ImportReader::Read(names, Format::Lines).records.size(), ImportReader::kMaxRecords);
    }

    const QByteArray wide = "Label" + QByteArray(ImportReader::kMaxFields, ',') + "\r\n";
    for (const Format format : {Format::Csv, Format::Tabs}) {
        QByteArray bytes = "a,b\r\n" + wide;
        if (format == Format::Tabs)
            bytes.replace(',', '\t');
        EXPECT_EQ(ImportReader::Read(bytes, format).error,
            "Line 2 of the file holds more than 32768 values. Nothing was imported.");
        bytes.chop(3);
        EXPECT_EQ(ImportReader::Read(bytes + "\r\n", format).error, QString());
    }
}
