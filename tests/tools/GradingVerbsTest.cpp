/*
 * Lets the tool write its sample classes and then puts questions and changes to them through the
 * whatif and grade-color verbs; gpa-scale is run on bare numbers without a class. The samples verb
 * prints the path of each file it writes, and the tests pick a class by its place in that list, so
 * the order of the samples matters here.
 */
#include "MarklowToolFixture.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"

#include <QFile>

namespace {

class GradingVerbs : public MarklowToolTest
{
protected:
    // The samples written by the tool into the test's folder, in their order.
    QStringList Samples()
    {
        const Run run = Tool({QStringLiteral("samples"), Path(QStringLiteral("classes"))});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Empty parts are skipped because the newline after the last path would otherwise add an
        // empty entry, and a run that prints nothing would give a list of one instead of none.
        return QString::fromLocal8Bit(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(GradingVerbs, SamplesAreWrittenOnceAndAnswerWhatIf)
{
    const QStringList samples = Samples();
    ASSERT_EQ(samples.size(), 3);
    // A second run into the same folder still succeeds but lists no paths, as the samples are
    // there already.
    EXPECT_TRUE(Samples().isEmpty());

    const QString weighted = samples[1];
    const QStringList question = {QStringLiteral("whatif"), weighted, QStringLiteral("--row"), QStringLiteral("2"),
        QStringLiteral("--points"), QStringLiteral("10"), QStringLiteral("--target"), QStringLiteral("90")};
    // Without a category the question about this class stops at the program's message; the same
    // question with --category 1 added is answered.
    Run run = Tool(question);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("Please choose a category for your assignment")) << run.err.toStdString();
    run = Tool(question + QStringList{QStringLiteral("--category"), QStringLiteral("1")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("To achieve an average of 90, you must score ")) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(" points on the next assignment\n"));
}

TEST_F(GradingVerbs, GradeColorAndGpaScale)
{
    const QString points = Samples().value(0);
    const QString out = Path(QStringLiteral("coloured.mkb"));
    Run run = Tool({QStringLiteral("grade-color"), points, out, QStringLiteral("--letter"), QStringLiteral("F"),
        QStringLiteral("--color"), QStringLiteral("#ff0000")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    CGDoc doc{AppState::Global()};
    ASSERT_TRUE(doc.OnOpenDocument(out));
    EXPECT_EQ(doc.m_subjects[0]->m_gradeScale[12]->m_letter, QStringLiteral("F"));
    // The stored number has red in its lowest byte, so #ff0000 is 0x0000FF and not 0xFF0000.
    EXPECT_EQ(doc.m_subjects[0]->m_gradeScale[12]->m_color, 0x0000FFu);
    // A colour given by name is a usage error; the option wants the # form.
    EXPECT_EQ(Tool({QStringLiteral("grade-color"), points, out, QStringLiteral("--letter"), QStringLiteral("F"),
                   QStringLiteral("--color"), QStringLiteral("red")})
                  .exitCode,
        2);

    run = Tool({QStringLiteral("gpa-scale"), QStringLiteral("90"), QStringLiteral("80"), QStringLiteral("70"),
        QStringLiteral("60.04")});
    EXPECT_EQ(run.exitCode, 0);
    // The limits are printed with one decimal, so 60.04 comes out as 60.0.
    EXPECT_EQ(run.out, QByteArray("GPA4 90.0\nGPA3 80.0\nGPA2 70.0\nGPA1 60.0\n"));
}

} // namespace
