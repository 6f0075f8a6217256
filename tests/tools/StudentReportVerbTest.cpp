#include "MarklowToolFixture.h"
#include "model/CGBStudentRecord.h"

namespace {

class StudentReportVerb : public MarklowToolTest
{
protected:
    QString TwoSubjectClass()
    {
        auto doc = ClassGenerator::Generate({.students = 3, .subjects = 2, .categories = 2, .assignments = 3});
        doc->m_students[1]->SetName(QStringLiteral("Lopez, Ana"));
        doc->m_students[1]->EndEdit();
        EXPECT_TRUE(doc->DoSave(Path(QStringLiteral("class.mkb"))));
        return Path(QStringLiteral("class.mkb"));
    }
};

TEST_F(StudentReportVerb, PageWritesTheStudentReportAndTheLetter)
{
    const QString in = TwoSubjectClass();
    for (const auto& [kind, title] : {std::pair{"student", "Student Report:  Ana Lopez"}, std::pair{"letter", "To the parents of Ana Lopez:"}}) {
        const QString out = Path(QStringLiteral("%1.html").arg(QLatin1String(kind)));
        const Run run = Tool({QStringLiteral("page"), QLatin1String(kind), in, out, QStringLiteral("--student"), QStringLiteral("2"),
            QStringLiteral("--today"), QStringLiteral("2024-05-01")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray page = file.readAll();
        EXPECT_TRUE(page.contains(title)) << kind;
        EXPECT_TRUE(page.contains("May 01, 2024"));
        EXPECT_TRUE(page.contains("Subject 2"));
    }
    EXPECT_EQ(Tool({QStringLiteral("page"), QStringLiteral("student"), in, Path(QStringLiteral("x.html"))}).exitCode, 3);
}

} // namespace
