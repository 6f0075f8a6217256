// `marklow-tool web` of this build against the test service.

#include "model/CGBStudentRecord.h"
#include "support/ClassBuilder.h"
#include "support/WebTestService.h"
#include "tools/MarklowToolFixture.h"

#include <gtest/gtest.h>

namespace {

class WebToolTest : public MarklowToolTest
{
protected:
    Run Web(const QString& op, const QStringList& more = {})
    {
        return Tool(QStringList{QStringLiteral("web"), op, ClassFile(), QStringLiteral("--address"), service.Address(),
                                QStringLiteral("--ca"), WebTestService::CaFile(), QStringLiteral("--email"),
                                QStringLiteral("ms.ames@school.example"), QStringLiteral("--password-file"),
                                WriteTestFile(QStringLiteral("password"), "Pa55 word\n"), QStringLiteral("--term"),
                                QStringLiteral("Term 3")}
            + more);
    }
    QString ClassFile()
    {
        const QString path = Path(QStringLiteral("algebra.mkb"));
        if (QFile::exists(path))
            return path;
        auto doc = ClassBuilder().Students(3).Build();
        doc->m_info.className = QStringLiteral("Algebra");
        doc->m_students[0]->m_email = QStringLiteral("bell@home.example");
        doc->m_students[1]->m_email = QStringLiteral("cole@home.example");
        doc->m_students[2]->m_email.clear();
        doc->m_students[2]->m_idNumber.clear();
        EXPECT_TRUE(doc->DoSave(path));
        return path;
    }
    int Count(const char* table) const
    {
        return service.Query(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).at(0).toArray().at(0).toInt();
    }

    WebTestService service;
};

TEST_F(WebToolTest, SignsUpEnrolsTheClassAndDeletes)
{
    const Run none = Web(QStringLiteral("sign-in"));
    EXPECT_EQ(none.exitCode, 3) << none.err.constData();
    EXPECT_EQ(Count("teachers"), 0);

    const Run enrol = Web(QStringLiteral("enrol"), {QStringLiteral("--sign-up")});
    ASSERT_EQ(enrol.exitCode, 0) << enrol.err.constData();
    EXPECT_EQ(Count("enrolments"), 2);
    // The class kept its web key: a second run finds the same class.
    EXPECT_EQ(Web(QStringLiteral("enrol")).exitCode, 0);
    EXPECT_EQ(Count("classes"), 1);

    const Run deleted = Web(QStringLiteral("delete-report-cards"), {QStringLiteral("--uncheck"), QStringLiteral("2")});
    EXPECT_EQ(deleted.exitCode, 0) << deleted.err.constData();
    EXPECT_TRUE(deleted.out.startsWith("refused\t")) << deleted.out.constData();
    EXPECT_TRUE(deleted.out.contains("skipped\t")) << deleted.out.constData();

    EXPECT_EQ(Web(QStringLiteral("delete-student"), {QStringLiteral("--row"), QStringLiteral("1")}).exitCode, 0);
    EXPECT_EQ(Count("enrolments"), 1);
    EXPECT_EQ(Web(QStringLiteral("delete-teacher")).exitCode, 0);
    EXPECT_EQ(Count("teachers"), 0);
}

TEST_F(WebToolTest, AnHttpAddressStopsBeforeAnythingIsSent)
{
    QString http = service.Address();
    const Run run = Web(QStringLiteral("sign-in"),
        {QStringLiteral("--address"), http.replace(QStringLiteral("https:"), QStringLiteral("http:"))});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("not an https:// address")) << run.err.constData();
    EXPECT_EQ(service.RequestCount(), 0);
    EXPECT_EQ(Web(QStringLiteral("no-such-op")).exitCode, 2);
}

} // namespace
