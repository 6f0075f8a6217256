/*
 * Pins the exact bytes the CSV writer produces, then checks saving to disk and reading the text
 * back. Each table case runs one callable on a fresh writer and compares what Bytes() returns. The
 * flag in the field calls tells whether another field follows: true leaves a comma behind the
 * field, false leaves nothing. The last test hands the bytes straight to ImportReader, so a change
 * to quoting or line ends has to suit both sides.
 */
#include "exchange/CGBCSVFile.h"
#include "exchange/ImportReader.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct WriterCase {
    const char* what;
    std::function<void(CGBCSVFile&)> write;
    const char* bytes;
};

} // namespace

TEST(CGBCSVFileTest, QuotesExactlyTheFieldsThatNeedIt)
{
    // WriteName splits at the first comma only and keeps the blank after it, so "Smith, John"
    // gives the fields "Smith" and " John". A lone LF becomes CR LF inside quoted fields too,
    // while a CR without an LF stays as it is.
    const WriterCase cases[] = {
        {"quoted field trimmed, more", [](CGBCSVFile& f) { f.WriteQuotedField(QStringLiteral(" \t Smith \r\n"), true); }, "\"Smith\","},
        {"quoted field, last", [](CGBCSVFile& f) { f.WriteQuotedField(QStringLiteral("  Smith  "), false); }, "\"Smith\""},
        {"quoted field, inner quotes doubled", [](CGBCSVFile& f) { f.WriteQuotedField(QStringLiteral("say \"hi\""), false); },
            "\"say \"\"hi\"\"\""},
        {"only C blanks trimmed", [](CGBCSVFile& f) { f.WriteQuotedField(QStringLiteral("\u00a0x\v\f"), false); }, "\"\xA0x\""},
        {"plain field unchanged", [](CGBCSVFile& f) { f.WriteField(QStringLiteral(" Smith  John "), true); }, " Smith  John ,"},
        {"quote quoted and doubled", [](CGBCSVFile& f) { f.WriteField(QStringLiteral("5\" ruler"), true); }, "\"5\"\" ruler\","},
        {"comma quoted", [](CGBCSVFile& f) { f.WriteField(QStringLiteral("Smith, John"), true); }, "\"Smith, John\","},
        {"line break quoted", [](CGBCSVFile& f) { f.WriteField(QStringLiteral("a\nb"), false); }, "\"a\r\nb\""},
        {"name fills two columns", [](CGBCSVFile& f) { f.WriteName(QStringLiteral("Smith, John"), true); }, "Smith, John,"},
        {"name without a comma, one", [](CGBCSVFile& f) { f.WriteName(QStringLiteral("Cher"), true); }, "Cher,"},
        {"name with more commas and quotes",
            [](CGBCSVFile& f) { f.WriteName(QStringLiteral("O\"Neil, Pat, Jr"), false); }, "\"O\"\"Neil\",\" Pat, Jr\""},
        {"empty plain field, more", [](CGBCSVFile& f) { f.WriteField(QString(), true); }, ","},
        {"empty plain field, last", [](CGBCSVFile& f) { f.WriteField(QString(), false); }, ""},
        {"record of three fields",
            [](CGBCSVFile& f) {
                for (const char* v : {"a", "b", "c"})
                    f.WriteField(QString::fromLatin1(v), true);
                // EndLine adds the CR LF but does not take back the comma left by the last field.
                f.EndLine();
            },
            "a,b,c,\r\n"},
        {"line breaks become one CR LF", [](CGBCSVFile& f) { f.WriteString(QStringLiteral("x\r\ny\nz\r")); }, "x\r\ny\r\nz\r"},
        {"Windows-1252", [](CGBCSVFile& f) { f.WriteField(QStringLiteral("Zo\u00eb \u20ac \u0142"), false); }, "Zo\xEB \x80 ?"},
    };
    for (const WriterCase& c : cases) {
        CGBCSVFile csv;
        c.write(csv);
        EXPECT_EQ(csv.Bytes().toStdString(), std::string(c.bytes)) << c.what;
    }
}

TEST(CGBCSVFileTest, SaveReplacesTheWholeFileOrLeavesNothing)
{
    TestEnvironment env;
    const QString path = QDir(env.dir()).filePath(QStringLiteral("out.csv"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the new content, because a save that wrote over the old bytes without cutting
    // the file would leave "newuch longer earlier content".
    old.write("a much longer earlier content\r\n");
    old.close();

    CGBCSVFile csv;
    csv.WriteField(QStringLiteral("new"), false);
    QString error;
    ASSERT_TRUE(csv.Save(path, &error)) << error.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("new"));

    const QString nowhere = QDir(env.dir()).filePath(QStringLiteral("missing/out.csv"));
    EXPECT_FALSE(csv.Save(nowhere, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
}

// What the writer writes, the imports read back field for field.
TEST(CGBCSVFileTest, FieldsReadBackWhole)
{
    // The line break is already CR LF because the writer turns a lone LF into one, so "x\ny" would
    // not come back equal. The empty last field makes the line end in a comma, which must still
    // read as five fields.
    const QStringList fields = {QStringLiteral("Smith, John, Jr"), QStringLiteral("say \"hi\""), QStringLiteral("x\r\ny"),
        QStringLiteral("plain"), QString()};
    CGBCSVFile csv;
    for (qsizetype i = 0; i < fields.size(); ++i)
        csv.WriteField(fields[i], i + 1 < fields.size());
    csv.EndLine();
    const ImportReader::File read = ImportReader::Read(csv.Bytes(), ImportReader::Format::Csv);
    EXPECT_EQ(read.error, QString());
    EXPECT_EQ(read.records.ToVector(), std::vector<QStringList>{fields});
}
