#include "MarklowToolFixture.h"

// The pages of the report cards, the missing assignments and the attendance report of one
// student, written as their Web Page saves them; without a student the run stops at the
// teacher's message.
TEST_F(MarklowToolTest, WritesTheStudentCardPages)
{
    const QString in = SavedClass(QStringLiteral("class.mkb"));
    const struct {
        const char* kind;
        const char* text;
    } cases[] = {
        {"card1", "Report Card:  "},
        {"card2", "Report Card:  "},
        {"missing", "Student Report:  "},
        {"attendance", "From September 02, 2024 to September 06, 2024"},
    };
    for (const auto& c : cases) {
        const QString out = Path(QString::fromLatin1(c.kind) + QStringLiteral(".html"));
        const Run run = Tool({QStringLiteral("page"), QString::fromLatin1(c.kind), in, out, QStringLiteral("--student"),
            QStringLiteral("2"), QStringLiteral("--from"), QStringLiteral("2024-09-02"), QStringLiteral("--to"),
            QStringLiteral("2024-09-06"), QStringLiteral("--today"), QStringLiteral("2024-09-10")});
        ASSERT_EQ(run.exitCode, 0) << c.kind << run.err.constData();
        QFile page(out);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << c.kind;
        const QByteArray bytes = page.readAll();
        EXPECT_TRUE(bytes.contains(c.text)) << c.kind;
        EXPECT_TRUE(bytes.contains("September 10, 2024")) << c.kind;
        EXPECT_TRUE(bytes.endsWith("</BODY></HTML>")) << c.kind;

        const Run refused = Tool({QStringLiteral("page"), QString::fromLatin1(c.kind), in, Path(QStringLiteral("none.html"))});
        EXPECT_EQ(refused.exitCode, 3) << c.kind;
        EXPECT_TRUE(refused.err.contains("Please select a student.")) << c.kind;
    }
}
