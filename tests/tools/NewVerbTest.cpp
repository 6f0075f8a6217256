/*
 * Runs the tool's new, add-subject and scale verbs on small JSON forms and checks the class files
 * they write. Each form goes to disk first, the tool is run with its path, and a successful result
 * is reopened through CGDoc, so the checks cover what was saved rather than what the tool printed.
 * Refused input is checked from the other side: the exit code, the message in the error output
 * and, in most cases, the absence of an output file. Exit code 3 goes with a message about the
 * class data, exit code 2 with a command line the tool cannot use.
 */
#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "MarklowToolFixture.h"
#include "platform/AppState.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Returns the path so that a call can stand directly in the tool's argument list. The file is
// closed when the function returns, so the form is complete on disk before the tool reads it.
// EXPECT is used because gtest's ASSERT macros need a function that returns void.
QString WriteForm(const QString& path, const QByteArray& json)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    return path;
}

// The middle category has an empty name on purpose: it must be dropped, together with its 3
// assignments, without disturbing the weights 40 and 60 around it.
const QByteArray kWeighted = R"({"class": "Chemistry", "term": "Spring", "email": "t@school.org", "students": 12,
    "subjects": [{"name": "Chem", "weighted": true, "categories": [
        {"name": "Labs", "assignments": 6, "weight": 40}, {"name": "", "assignments": 3},
        {"name": "Exams", "assignments": 2, "weight": 60}]}],
    "scale": [{"letter": "P", "minimum": 60}, {"letter": "F", "minimum": 0}],
    "countMissingAsZero": true})";

// A "scale" of that many bands, each one letter lower.
QByteArray Scale(int bands)
{
    QByteArray scale = R"("scale": [)";
    // The comma goes before each band but the first. Minimums fall by one from 90, so Scale(2)
    // gives L0 at 90 and L1 at 89. The result is one member of an object, and the caller adds the
    // closing brace.
    for (int i = 0; i < bands; ++i)
        scale += QStringLiteral(R"(%1{"letter": "L%2", "minimum": %3})").arg(i ? "," : "").arg(i).arg(90 - i).toUtf8();
    return scale + "]";
}

} // namespace

TEST_F(MarklowToolTest, NewCreatesTheClassTheWizardWould)
{
    const QString out = Path(QStringLiteral("new.mkb"));
    const Run run = Tool({QStringLiteral("new"), WriteForm(Path(QStringLiteral("setup.json")), kWeighted), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    CGDoc doc{AppState::Global()};
    ASSERT_TRUE(doc.OnOpenDocument(out));
    EXPECT_EQ(doc.m_info.className, QStringLiteral("Chemistry"));
    EXPECT_EQ(doc.m_info.termName, QStringLiteral("Spring"));
    EXPECT_EQ(doc.m_students.size(), 12u);
    ASSERT_EQ(doc.m_subjects.size(), 1u);
    const CGBSubject& chem = *doc.m_subjects[0];
    EXPECT_EQ(chem.m_weighted, 1);
    // Two named categories give three entries because index 0 is the subject's Summary. Labs is
    // therefore Category(1), and Exams moves up to Category(2) once the unnamed one is dropped.
    ASSERT_EQ(chem.m_categories.size(), 3u);
    EXPECT_EQ(chem.Category(2)->GetName(), QStringLiteral("Exams"));
    EXPECT_EQ(chem.Category(1)->m_columnCount, 6);
    EXPECT_EQ(chem.Category(1)->m_cellWidth, 5 * 9); // five characters of the tool's 9 pixels
    // Weights are stored in hundredths of a percent, so 40 becomes 4000. Neither the Summary nor
    // the dropped category has an entry here.
    EXPECT_EQ(chem.m_weights, (std::vector<std::uint32_t>{4000, 6000}));
    EXPECT_EQ(chem.m_gradeScale.at(0)->m_letter, QStringLiteral("P"));
    // The form gives two bands, so the entry after them exists but has an empty letter.
    EXPECT_EQ(chem.m_gradeScale.at(2)->m_letter, QString());
}

TEST_F(MarklowToolTest, NewStopsAtTheWizardsMessageAndWritesNothing)
{
    struct Case {
        QByteArray json;
        const char* message;
    };
    // Each form is meant to break one rule, so the message shows which check stopped it. For
    // example, weights of 30 and 30 total 60, and an empty category list counts as 0, below the
    // minimum of 1.
    const std::vector<Case> cases = {
        {R"({"email": "t@school.org", "students": 1001, "subjects": [{"name": "A", "categories": [{"name": "W"}]}]})",
            "Please enter an integer between 1 and 1000."},
        {R"({"email": "nobody", "students": 3, "subjects": [{"name": "A", "categories": [{"name": "W"}]}]})",
            "Please double check your email address"},
        {R"({"email": "t@school.org", "students": 3, "subjects": [{"name": "A", "weighted": true,
            "categories": [{"name": "W", "assignments": 2, "weight": 30}, {"name": "X", "assignments": 2, "weight": 30}]}]})",
            "Category Weights must total 100%"},
        {R"({"email": "t@school.org", "students": 3, "subjects": [{"name": "A", "categories": []}]})",
            "Please enter an integer between 1 and 99."},
        // More bands than the scale pages hold are refused, not cut.
        {R"({"email": "t@school.org", "students": 3, "subjects": [{"name": "A", "categories": [{"name": "W", "assignments": 2}]}], )"
                + Scale(19) + "}",
            "The grading scale has room for 18 grades only."},
        {R"({"standardsBased": true, "email": "t@school.org", "students": 3,
            "subjects": [{"name": "A", "categories": [{"name": "W", "assignments": 2}]}], )"
                + Scale(8) + "}",
            "The grading scale has room for 7 grades only."},
        // A name the class file cannot hold is refused, not saved with "?".
        {R"({"class": "\u03a9mega", "email": "t@school.org", "students": 3,
            "subjects": [{"name": "A", "categories": [{"name": "W"}]}]})",
            "The character \"\u03a9\" (U+03A9) in \"class\" cannot be stored in a class file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // All cases share this output path, so a file written by one case would also fail the
        // cases after it.
        const QString out = Path(QStringLiteral("refused.mkb"));
        const Run run = Tool({QStringLiteral("new"), WriteForm(Path(QStringLiteral("bad.json")), c.json), out});
        EXPECT_EQ(run.exitCode, 3);
        // The comparison is by bytes. In the raw JSON the omega stays a backslash escape for the
        // JSON parser to decode, while in the expected message the compiler turns it into the
        // character itself.
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    // The form is still there from the last case; what is missing is the output path, so this is a
    // usage error with code 2 rather than 3.
    EXPECT_EQ(Tool({QStringLiteral("new"), Path(QStringLiteral("bad.json"))}).exitCode, 2);
    EXPECT_TRUE(Tool({QStringLiteral("help"), QStringLiteral("new")}).out.contains("countMissingAsZero"));
}

// The class passes through three files: in.mkb has one subject, added.mkb gains Art, and
// scaled.mkb has a new scale for Art.
TEST_F(MarklowToolTest, AddSubjectAndScaleRunTheClassCommands)
{
    const QString in = Path(QStringLiteral("in.mkb"));
    ASSERT_EQ(Tool({QStringLiteral("new"), WriteForm(Path(QStringLiteral("setup.json")), kWeighted), in}).exitCode, 0);
    const QString added = Path(QStringLiteral("added.mkb"));
    const QByteArray art = R"({"name": "Art", "categories": [{"name": "Sketches", "assignments": 3}],
        "scale": [{"letter": "Good", "minimum": 50}]})";
    Run run = Tool({QStringLiteral("add-subject"), in, WriteForm(Path(QStringLiteral("art.json")), art), added});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const QString scaled = Path(QStringLiteral("scaled.mkb"));
    // The option counts subjects from 1, so 2 is Art, found at m_subjects[1] below.
    run = Tool({QStringLiteral("scale"), added, scaled, QStringLiteral("--subject"), QStringLiteral("2"),
        QStringLiteral("--entry"), QStringLiteral("Fine=70"), QStringLiteral("--entry"), QStringLiteral("Weak=0")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    CGDoc doc{AppState::Global()};
    ASSERT_TRUE(doc.OnOpenDocument(scaled));
    ASSERT_EQ(doc.m_subjects.size(), 2u);
    const CGBSubject& subject = *doc.m_subjects[1];
    EXPECT_EQ(subject.m_name, QStringLiteral("Art"));
    // The Art form gives no student count; the 12 rows come from the class it was added to.
    EXPECT_EQ(subject.Category(1)->m_rowCount, 12);
    EXPECT_EQ(subject.m_gradeScale.at(0)->m_letter, QStringLiteral("Fine"));
    EXPECT_FLOAT_EQ(subject.m_gradeScale.at(0)->m_minPercent, 70.0f);
    EXPECT_EQ(subject.m_gradeScale.at(1)->m_letter, QStringLiteral("Weak"));
    // The new entries replace the scale: the band "Good" from the form is gone and nothing follows
    // "Weak".
    EXPECT_EQ(subject.m_gradeScale.at(2)->m_letter, QString());

    // The category list is empty, so the count is 0 and falls below the lower end of the range 1
    // to 99.
    const QByteArray tooMany = R"({"name": "Art", "categories": [], "scale": []})";
    run = Tool({QStringLiteral("add-subject"), in, WriteForm(Path(QStringLiteral("bad.json")), tooMany),
        Path(QStringLiteral("refused.mkb"))});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("Please enter an integer between 1 and 99."));
}

// The refusals of Add Subject and Grading Scale that the dialogs make impossible: term
// weights missing in a class with earlier periods, more bands than the scale holds. Each
// stops at a message and writes nothing.
TEST_F(MarklowToolTest, AddSubjectAndScaleRefuseWhatTheDialogsCannotTake)
{
    const QString in = Path(QStringLiteral("in.mkb"));
    ASSERT_EQ(Tool({QStringLiteral("new"), WriteForm(Path(QStringLiteral("setup.json")), kWeighted), in}).exitCode, 0);
    const QString period = Path(QStringLiteral("period.mkb"));
    const Run carried = Tool({QStringLiteral("new-period"), in, period, QStringLiteral("--carry"),
        QStringLiteral("averages"), QStringLiteral("--term-weights"), QStringLiteral("40,60")});
    ASSERT_EQ(carried.exitCode, 0) << carried.err.toStdString();
    const QString out = Path(QStringLiteral("out.mkb"));
    // The closing brace is left off so that each run below can append its own term weights first.
    const QByteArray art = R"({"name": "Art", "categories": [{"name": "Sketches", "assignments": 3}])";
    // The second form's single weight does total 100, but this class takes two, as in the accepted
    // run below, so it is refused like the form with none.
    for (const QByteArray& weights : {QByteArray(), QByteArray(R"(, "termWeights": [100])")}) {
        const Run run = Tool({QStringLiteral("add-subject"), period,
            WriteForm(Path(QStringLiteral("art.json")), art + weights + "}"), out});
        EXPECT_EQ(run.exitCode, 3) << weights.constData();
        EXPECT_TRUE(run.err.contains("Term Weights must total 100% for each semester")) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    // The same form passes with two weights totalling 100, which shows that the refusals above
    // came from the weights alone.
    const Run added = Tool({QStringLiteral("add-subject"), period,
        WriteForm(Path(QStringLiteral("art.json")), art + R"(, "termWeights": [30, 70]})"), out});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    // Without this the file just written would make the later check for no output fail.
    QFile::remove(out);

    QStringList entries;
    for (int i = 0; i < 19; ++i)
        entries << QStringLiteral("--entry") << QStringLiteral("L%1=%2").arg(i).arg(90 - i);
    // The 19 entries run from L0=90 to L18=72, one more than the scale holds.
    const Run scaled = Tool(QStringList{QStringLiteral("scale"), in, out} + entries);
    EXPECT_EQ(scaled.exitCode, 3);
    EXPECT_TRUE(scaled.err.contains("The grading scale has room for 18 grades only.")) << scaled.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    const Run zero = Tool({QStringLiteral("scale"), in, out, QStringLiteral("--subject"), QStringLiteral("0")});
    EXPECT_EQ(zero.exitCode, 2);
    EXPECT_TRUE(zero.err.contains("--subject must be a whole number from 1 to 2147483647, not \"0\"")) << zero.err.toStdString();
}
