#include "exchange/CGBCSVFile.h"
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

TEST(CGBCSVFileTest, WritesFieldsAsTheFormatsWantThem)
{
    const WriterCase cases[] = {
        {"quoted field trimmed, more", [](CGBCSVFile& f) { f.WriteQuotedField(QStringLiteral(" \t Smith \r\n"), true); }, "\"Smith\","},
        {"quoted field, last", [](CGBCSVFile& f) { f.WriteQuotedField(QStringLiteral("  Smith  "), false); }, "\"Smith\""},
        {"inner quotes kept", [](CGBCSVFile& f) { f.WriteQuotedField(QStringLiteral("say \"hi\""), false); }, "\"say \"hi\"\""},
        {"only C blanks trimmed", [](CGBCSVFile& f) { f.WriteQuotedField(QStringLiteral("\u00a0x\v\f"), false); }, "\"\xA0x\""},
        {"plain name fills two columns", [](CGBCSVFile& f) { f.WriteField(QStringLiteral("Smith, John"), true); }, "Smith, John,"},
        {"empty plain field, more", [](CGBCSVFile& f) { f.WriteField(QString(), true); }, ","},
        {"empty plain field, last", [](CGBCSVFile& f) { f.WriteField(QString(), false); }, ""},
        {"record of three fields",
            [](CGBCSVFile& f) {
                for (const char* v : {"a", "b", "c"})
                    f.WriteField(QString::fromLatin1(v), true);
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
