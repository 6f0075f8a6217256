/*
 * Runs marklow-tool on generated three-student, two-subject classes and checks exit code, stderr
 * and the file written. One test reads back the student's report and the parents' letter from a
 * class saved by the fixture's helper. The other builds its own class with a defect in the second
 * subject and runs a table of verbs, each with the exit code it must give. The class is saved
 * before a verb runs, since the tool gets only its path.
 */
#include "MarklowToolFixture.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"

namespace {

class StudentReportVerb : public MarklowToolTest
{
protected:
    QString TwoSubjectClass()
    {
        auto doc = ClassGenerator::Generate({.students = 3, .subjects = 2, .categories = 2, .assignments = 3});
        // Index 1 here is the student the tool calls 2: the array counts from 0, --student from 1.
        // The name is stored last name first, while the pages are expected to show "Ana Lopez".
        doc->m_students[1]->SetName(QStringLiteral("Lopez, Ana"));
        doc->m_students[1]->EndEdit();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method
        // returns a QString.
        EXPECT_TRUE(doc->DoSave(Path(QStringLiteral("class.mkb"))));
        return Path(QStringLiteral("class.mkb"));
    }
};

TEST_F(StudentReportVerb, PageWritesTheStudentReportAndTheLetter)
{
    const QString in = TwoSubjectClass();
    for (const auto& [kind, title] : {std::pair{"student", "Student Report:  Ana Lopez"}, std::pair{"letter", "To the parents of Ana Lopez:"}}) {
        const QString out = Path(QStringLiteral("%1.html").arg(QLatin1String(kind)));
        // --today fixes the date printed, so "May 01, 2024" below holds on whatever day the test
        // runs.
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
    // Without --student the run ends in 3.
    EXPECT_EQ(Tool({QStringLiteral("page"), QStringLiteral("student"), in, Path(QStringLiteral("x.html"))}).exitCode, 3);
}

// A score in a column without maximum in the second subject: a verb that shows grades
// prints the calculation's warning on stderr and stops there (exit 3), writing nothing,
// since the averages would leave the score out; a report without grades is written and
// tells nothing of them.
TEST_F(StudentReportVerb, AVerbThatShowsGradesStopsAtTheMissingMaximumWarning)
{
    auto doc = ClassGenerator::Generate({.students = 3, .subjects = 2, .categories = 2, .assignments = 3});
    CGBCategory& category = *doc->m_subjects[1]->Category(1);
    // The maximum is emptied and the score entered in the same column, 2; the warning needs both.
    category.HeaderCell(1, 2)->SetText(QString());
    category.Cell(0, 2)->SetText(QStringLiteral("8"));
    const QString in = Path(QStringLiteral("class.mkb"));
    ASSERT_TRUE(doc->DoSave(in));
    // Each row writes to a file name of its own, so a file left by one run cannot satisfy
    // another's check.
    const struct {
        QStringList arguments;
        int exitCode;
    } runs[] = {
        {{QStringLiteral("page"), QStringLiteral("student"), in, Path(QStringLiteral("student.html"))}, 3},
        {{QStringLiteral("page"), QStringLiteral("deficiency"), in, Path(QStringLiteral("notice.html")),
             QStringLiteral("--subject"), QStringLiteral("2")}, 3},
        {{QStringLiteral("graph"), QStringLiteral("class-bar"), in, Path(QStringLiteral("graph.json")),
             QStringLiteral("--subject"), QStringLiteral("2")}, 3},
        {{QStringLiteral("export"), QStringLiteral("summary"), in, Path(QStringLiteral("summary.csv")),
             QStringLiteral("--subject"), QStringLiteral("2")}, 3},
        {{QStringLiteral("page"), QStringLiteral("assignment"), in, Path(QStringLiteral("assignment.html")),
             QStringLiteral("--subject"), QStringLiteral("2"), QStringLiteral("--category"), QStringLiteral("1")}, 0},
    };
    for (const auto& expected : runs) {
        const Run run = Tool(expected.arguments);
        SCOPED_TRACE(expected.arguments.join(QLatin1Char(' ')).toStdString() + "\n" + run.err.toStdString());
        EXPECT_EQ(run.exitCode, expected.exitCode);
        // The exit code alone would not prove the cause: the student row names no student, which
        // also gives 3.
        EXPECT_EQ(run.err.contains(QLatin1String("Assignments have been entered without a maximum point value")),
            expected.exitCode == 3);
        // Argument 3 is the output path in every row, after verb, kind and class file.
        EXPECT_EQ(QFile::exists(expected.arguments[3]), expected.exitCode == 0);
    }
}

} // namespace
