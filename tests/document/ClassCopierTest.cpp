/*
 * Runs the two commands that make a new class out of an open one, a new grading period and a
 * clone, against real files in a temporary folder. ScriptedSteps stands in for the dialogs and
 * records what it was asked, while the environment's prompt answers the message boxes from a
 * queue. Each test fills both scripts, runs the command through ClassCopier, and then checks the
 * open class, the messages and, after a save, the file reopened as a second CGDoc. Scripts are
 * used up from the front, so answers must be queued in the order the command asks.
 */
#include "document/ClassCopier.h"

#include "document/CGDoc.h"
#include "document/ClassInfoChoice.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <deque>

namespace {

// The dialogs of the commands, answered from a script: an empty script cancels.
class ScriptedSteps : public ClassCopySteps
{
public:
    bool ChooseCarry(BlankCopyChoice& choice) override
    {
        // Counted before the script is looked at, so an asking that ends in Cancel counts too. On
        // Cancel the caller's choice is left untouched.
        ++carryAsked;
        if (carries.empty())
            return false;
        choice = carries.front();
        carries.pop_front();
        return true;
    }
    std::optional<TermWeights> EnterTermWeights(CGDoc&, int rows) override
    {
        // The row count is recorded on each asking, which lets a test see that refused weights
        // bring the dialog back with the same number of rows.
        weightRows.push_back(rows);
        if (weights.empty())
            return std::nullopt;
        TermWeights next = weights.front();
        weights.pop_front();
        return next;
    }
    std::optional<QString> ChooseFile(const Prompt::FileRequest& request) override
    {
        requests.push_back(request);
        // Unlike the queues, the file is not used up: each request gets the same answer until a
        // test changes it, and an empty optional means Cancel.
        return file;
    }
    void ChangeClassInfo(CGDoc& doc) override
    {
        // Goes through the real ClassInfoChoice, so the other class texts are read from the class
        // and written back unchanged and only the term name is new.
        ClassInfoChoice choice = ClassInfoChoice::From(doc, webId);
        choice.termName = termName;
        choice.Apply(doc, webId);
    }
    void ShowClass(CGDoc&) override { ++shown; }

    std::deque<BlankCopyChoice> carries;
    std::deque<TermWeights> weights;
    std::optional<QString> file;
    QString termName = QStringLiteral("Spring");
    QString webId;
    int carryAsked = 0;
    int shown = 0;
    std::vector<int> weightRows;
    std::vector<Prompt::FileRequest> requests;
};

// Compared word for word. The command asks it after some cancelled dialogs as well as after a
// save, so it appears in many of the expected message lists.
const QString kWebQuestion = QStringLiteral(
    "Do you wish this class to be treated as a new class for web reporting?\n"
    "If YES, then reports you upload to the web will not replace previously posted reports.");

// The members are public because the set-up lambdas in one test reach them through a
// ClassCopierTest reference, which protected access would not allow from a derived test class.
class ClassCopierTest : public ::testing::Test
{
public:
    // One category of four columns with the maxima 10, 20, 30 and 40; the last has no
    // scores, so the points possible are 60.
    ClassCopierTest()
        : doc(ClassBuilder()
                  .Students(3)
                  .Categories(1)
                  .Assignments(4)
                  .NoScores()
                  .Maximum(1, 0, QStringLiteral("10"))
                  .Maximum(1, 1, QStringLiteral("20"))
                  .Maximum(1, 2, QStringLiteral("30"))
                  .Maximum(1, 3, QStringLiteral("40"))
                  .Score(1, 0, 0, QStringLiteral("8"))
                  .Score(1, 0, 1, QStringLiteral("15"))
                  .Score(1, 0, 2, QStringLiteral("e"))
                  .Score(1, 1, 0, QStringLiteral("10"))
                  .Score(1, 2, 0, QStringLiteral("e"))
                  .Score(1, 2, 1, QStringLiteral("e"))
                  .Score(1, 2, 2, QStringLiteral("e"))
                  .Build())
    {
        doc->m_info.className = QStringLiteral("Math");
        for (int row = 0; row < 3; ++row)
            doc->m_students[std::size_t(row)]->SetName(QStringLiteral("Student, No%1").arg(row));
        // The heading and the report text give a new period something to clear; without them the
        // checks for empty headings would prove nothing.
        Category(*doc).HeaderCell(0, 0)->SetText(QStringLiteral("Quiz 1"));
        Category(*doc).AssignRecord(0)->m_reportText = QStringLiteral("Chapter 1");
        // Saving gives the class a path, which a new period requires, and leaves a file that the
        // looping tests reopen to start each case afresh.
        EXPECT_TRUE(doc->DoSave(Path(QStringLiteral("Math.mkb"))));
        // Kept to show later that the command leaves the old period's file unchanged byte for
        // byte.
        original = ReadAll(Path(QStringLiteral("Math.mkb")));
        steps.file = Path(QStringLiteral("Math(Term1).mkb"));
    }

    QString Path(const QString& name) const { return QDir(env.dir()).filePath(name); }
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The builder's category number 1 is also its index here, so this is the category whose scores
    // the constructor sets.
    static CGBCategory& Category(CGDoc& d) { return *d.m_subjects[0]->m_categories[1]; }
    QStringList Texts()
    {
        QStringList texts;
        // The prompt keeps its messages for the whole test, so a test that loops over cases looks
        // at the last one or searches the list.
        for (const auto& message : env.prompt().Messages())
            texts << message.text;
        return texts;
    }
    ClassCopier::Outcome NewPeriod() { return ClassCopier(*doc, steps).OnFileNewGradingPeriod(); }
    ClassCopier::Outcome Clone() { return ClassCopier(*doc, steps).OnFileClone(); }

    // Must stay ahead of doc: members are built in this order, and the class is built and saved
    // inside this environment.
    TestEnvironment env;
    std::unique_ptr<CGDoc> doc;
    QByteArray original;
    ScriptedSteps steps;
};

} // namespace

TEST(ClassCopierNames, ProposalKeepsTheFolderAndCutsTheFileName)
{
    // The file name is cut at its first dot or at "(T", whichever applies, and the suffix is added
    // without an extension: "Math(Term2).mkb" becomes "Math" and then "Math(Term3)". Both kinds of
    // slash end the folder part.
    const struct {
        const char* path;
        const char* suffix;
        const char* proposed;
    } cases[] = {
        {"/c/Math.mkb", "(Term1)", "/c/Math(Term1)"},
        {"/c/Math(Term2).mkb", "(Term3)", "/c/Math(Term3)"},
        {"/Terms/Tuesday/Math.mkb", "(Term2)", "/Terms/Tuesday/Math(Term2)"},
        // A dot or "(T" in a folder's name stays: only the file name is cut.
        {"/home/t/v1.2/Math.old.mkb", "(Clone)", "/home/t/v1.2/Math(Clone)"},
        {"C:\\(Term1)\\Math(Term1).mkb", "(Term2)", "C:\\(Term1)\\Math(Term2)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassCopier::ProposedName(QString::fromLatin1(c.path), QString::fromLatin1(c.suffix)),
            QString::fromLatin1(c.proposed))
            << c.path;
}

// The new period is written, reopened and holds what was chosen: with grade totals each
// student's total so far in column 0 under the points possible, with names alone nothing.
TEST_F(ClassCopierTest, NewGradingPeriodCarriesWhatWasChosen)
{
    // Blank and excused scores count differently. The second student has 10 of 10 and two blanks,
    // which stay in the maximum, so 10 of 60 is carried. The first student's excused 30 leaves the
    // maximum, so the 23 points are scaled up.
    const struct {
        const char* name;
        BlankCopyChoice choice;
        QStringList column0;
        QString maximum;
    } cases[] = {
        // 23 of the 30 not excused scale to 46 of 60; 10 of 60; all excused keeps 0.
        {"totals", {.totals = true}, {"46.00", "10.00", "0.00"}, "60.0"},
        {"names", {.names = true}, {"", "", ""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the new period open, so the old class has to be loaded again.
        ASSERT_TRUE(doc->OnOpenDocument(Path(QStringLiteral("Math.mkb"))));
        steps.carries = {c.choice};
        env.prompt().QueueAnswer(Prompt::Answer::No); // the web question
        ASSERT_EQ(NewPeriod(), ClassCopier::Outcome::Saved) << doc->LastError().toStdString();
        EXPECT_EQ(steps.requests.back().defaultName, Path(QStringLiteral("Math(Term1)")));
        EXPECT_EQ(Texts().back(), kWebQuestion);
        EXPECT_EQ(ReadAll(Path(QStringLiteral("Math.mkb"))), original);

        CGDoc reopened{AppState::Global()};
        ASSERT_TRUE(reopened.OnOpenDocument(Path(QStringLiteral("Math(Term1).mkb"))));
        EXPECT_EQ(reopened.m_info.termName, QStringLiteral("Spring"));
        EXPECT_EQ(reopened.GetTitle(), QStringLiteral("Math Spring"));
        EXPECT_TRUE(reopened.m_info.webClassKey.isEmpty());
        const CGBCategory& category = Category(reopened);
        // The columns survive although their contents are cleared; the loops below index all four,
        // hence the assertion.
        ASSERT_EQ(category.m_columnCount, 4);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(reopened.m_students[std::size_t(row)]->m_name, QStringLiteral("Student, No%1").arg(row));
            EXPECT_EQ(category.Cell(row, 0)->m_text, c.column0[row]);
            for (int column = 1; column < 4; ++column)
                EXPECT_TRUE(category.Cell(row, column)->m_text.isEmpty());
        }
        EXPECT_EQ(category.HeaderCell(1, 0)->m_text, c.maximum);
        for (int column = 0; column < 4; ++column) {
            EXPECT_TRUE(category.HeaderCell(0, column)->m_text.isEmpty());
            EXPECT_TRUE(category.AssignRecord(column)->m_reportText.isEmpty());
            if (column > 0) {
                EXPECT_TRUE(category.HeaderCell(1, column)->m_text.isEmpty());
            }
        }
        // 46 of 60 is 76.6667 percent, the same as the 23 of 30 it came from, so carrying totals
        // keeps the student's standing.
        EXPECT_EQ(category.Cell(0, 0)->m_percentText, c.column0[0].isEmpty() ? QString() : QStringLiteral("76.6667"));
        // The blank-copy mark serves only while the copy is being written; it must not come back
        // from the file.
        EXPECT_EQ(reopened.m_blank.blankCopy, 0);
        // The open class is the new one, and an ordinary save writes it whole.
        EXPECT_EQ(doc->GetPathName(), Path(QStringLiteral("Math(Term1).mkb")));
        EXPECT_EQ(doc->m_blank.blankCopy, 0);
        EXPECT_EQ(doc->m_blank.carryTotals, 0);
    }
}

TEST_F(ClassCopierTest, TotalsAreRefusedWhileACategoryDropsAndTheDialogComesBack)
{
    Category(*doc).m_dropLowest = 1;
    // Set to something other than points, so that the switch back to points can be seen below.
    Category(*doc).m_displayMode = DISPLAY_PERCENTS;
    // The first asking gets totals and is refused because of the dropped score; the second finds
    // the script empty and cancels, which makes two askings.
    steps.carries = {{.totals = true}}; // then Cancel
    EXPECT_EQ(NewPeriod(), ClassCopier::Outcome::Cancelled);
    EXPECT_EQ(steps.carryAsked, 2);
    EXPECT_EQ(Texts(), (QStringList{QStringLiteral("Saving grade totals is not compatble with dropping low scores."), kWebQuestion}));
    EXPECT_EQ(env.prompt().Messages()[0].title, QStringLiteral("Marklow"));
    // The refusal comes before the file dialog, so no file name was ever requested.
    EXPECT_TRUE(steps.requests.empty());
    // Only the display modes changed.
    EXPECT_EQ(Category(*doc).m_displayMode, DISPLAY_POINTS);
    EXPECT_EQ(doc->GetPathName(), Path(QStringLiteral("Math.mkb")));
}

TEST_F(ClassCopierTest, AveragesAskTermWeightsUntilTheyTotal)
{
    const struct {
        int earlier;
        TermWeights wrong;
        TermWeights right;
        const char* proposed;
    } cases[] = {
        {0, {{50, 40}}, {{40, 60}}, "Math(Term2)"},
        {1, {{50, 50, 50}}, {{50, 50, 100}}, "Math(Term3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earlier);
        ASSERT_TRUE(doc->OnOpenDocument(Path(QStringLiteral("Math.mkb"))));
        // Set in memory after reopening, since the file on disk has no earlier terms.
        doc->m_hasPreviousTerms = c.earlier > 0;
        doc->m_previousTermCount = c.earlier;
        steps.carries = {{.averages = true}};
        steps.weights = {c.wrong, c.right};
        steps.weightRows.clear();
        env.prompt().QueueAnswer(Prompt::Answer::No);
        ASSERT_EQ(NewPeriod(), ClassCopier::Outcome::Saved);
        // One row for each earlier term, one for the period now ending and one for the new one: 0
        // + 2 or 1 + 2. Two entries show that the wrong weights were asked for again.
        EXPECT_EQ(steps.weightRows, (std::vector<int>{c.earlier + 2, c.earlier + 2}));
        EXPECT_TRUE(Texts().contains(QStringLiteral("Term Weights must total 100% for each semester")));
        EXPECT_EQ(steps.requests.back().defaultName, Path(QString::fromLatin1(c.proposed)));

        CGDoc reopened{AppState::Global()};
        // The scripted file name stays Math(Term1) in both cases; only the proposed name follows
        // the term count.
        ASSERT_TRUE(reopened.OnOpenDocument(*steps.file));
        EXPECT_EQ(reopened.m_previousTermCount, c.earlier + 1);
        EXPECT_EQ(reopened.m_hasPreviousTerms, 1);
        // The weights are held as one list per subject, and the first list belongs to the first
        // subject.
        EXPECT_EQ(reopened.m_subjects[0]->m_termWeights, c.right[0]);
    }
}

TEST_F(ClassCopierTest, WaysOutLeaveTheOpenClassAsItWas)
{
    const struct {
        const char* name;
        std::function<void(ClassCopierTest&)> setUp;
        ClassCopier::Outcome outcome;
        QStringList messages;
    } cases[] = {
        {"carry dialog cancelled", [](ClassCopierTest&) {}, ClassCopier::Outcome::Cancelled, {kWebQuestion}},
        {"never saved",
            [](ClassCopierTest& t) {
                // An empty path is how a class that was never saved looks to the command, which
                // stops before any dialog or web question.
                t.doc->SetPathName(QString());
                t.steps.carries = {{.names = true}};
            },
            ClassCopier::Outcome::Stopped, {QStringLiteral("Please save this class before continuing.")}},
        {"term weights cancelled", [](ClassCopierTest& t) { t.steps.carries = {{.averages = true}}; },
            ClassCopier::Outcome::Cancelled, {}},
        {"save dialog cancelled",
            [](ClassCopierTest& t) {
                t.steps.carries = {{.totals = true}};
                t.steps.file.reset();
            },
            ClassCopier::Outcome::Cancelled, {kWebQuestion}},
        // The period just ended is recorded in the new class only, never in the open one.
        {"save dialog cancelled after the term weights",
            [](ClassCopierTest& t) {
                t.steps.carries = {{.averages = true}};
                t.steps.weights = {{{40, 60}}};
                // The weights are accepted first and the save is cancelled afterwards, so a term
                // count written too early into the open class would show up in the checks below.
                t.steps.file.reset();
            },
            ClassCopier::Outcome::Cancelled, {kWebQuestion}},
        {"file cannot be written",
            [](ClassCopierTest& t) {
                t.steps.carries = {{.names = true}};
                // The folder does not exist, so the write fails after all the choices were made.
                t.steps.file = t.Path(QStringLiteral("no such folder/Math(Term1).mkb"));
            },
            ClassCopier::Outcome::Failed, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh environment for each case gives it an empty message list and answer queue. Path
        // still leads to the fixture's folder, where Math.mkb lies.
        TestEnvironment local;
        steps.carries.clear();
        steps.weights.clear();
        // Restored for each case, because some set-ups clear the file or point it elsewhere.
        steps.file = Path(QStringLiteral("Math(Term1).mkb"));
        ASSERT_TRUE(doc->OnOpenDocument(Path(QStringLiteral("Math.mkb"))));
        c.setUp(*this);
        // Read after the set-up, since one case empties the path and that must be kept too.
        const QString path = doc->GetPathName();
        local.prompt().QueueAnswer(Prompt::Answer::No);
        EXPECT_EQ(NewPeriod(), c.outcome);
        QStringList texts;
        for (const auto& message : local.prompt().Messages())
            texts << message.text;
        if (c.outcome == ClassCopier::Outcome::Failed) {
            // The failure message comes first and the web question still follows. The size is
            // asserted before the entries are indexed, and the failure's own text is not compared.
            ASSERT_EQ(texts.size(), 2);
            EXPECT_EQ(local.prompt().Messages()[0].title, QStringLiteral("G"));
            EXPECT_EQ(texts[1], kWebQuestion);
        } else {
            EXPECT_EQ(texts, c.messages);
        }
        EXPECT_EQ(doc->GetPathName(), path);
        EXPECT_EQ(doc->m_previousTermCount, 0);
        EXPECT_EQ(doc->m_hasPreviousTerms, 0);
        EXPECT_TRUE(doc->m_subjects[0]->m_termWeights.empty());
        EXPECT_TRUE(doc->m_students[0]->GetTermAverage(0, 0).isEmpty());
        EXPECT_EQ(doc->m_blank.blankCopy, 0);
        // The first student's score shows that the grades were not blanked in the open class,
        // whichever step ended the command.
        EXPECT_EQ(Category(*doc).Cell(0, 0)->m_text, QStringLiteral("8"));
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Math(Term1).mkb"))));
    }
}

TEST_F(ClassCopierTest, CloneAsksTheWebQuestionEvenWhenTheSaveIsCancelled)
{
    doc->m_info.webClassKey = QStringLiteral("old key");
    // Cancel at the opening warning ends the command at once: one message, and no web question.
    env.prompt().QueueAnswer(Prompt::Answer::Cancel);
    EXPECT_EQ(Clone(), ClassCopier::Outcome::Cancelled);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Cloning will create an empty copy of this class.")});
    EXPECT_EQ(env.prompt().Messages()[0].title, QString());

    steps.file.reset();
    env.prompt().QueueAnswer(Prompt::Answer::Ok);
    // Queued second because the warning takes the Ok first; the Yes then answers the web question.
    env.prompt().QueueAnswer(Prompt::Answer::Yes);
    EXPECT_EQ(Clone(), ClassCopier::Outcome::Cancelled);
    EXPECT_EQ(steps.requests.back().defaultName, Path(QStringLiteral("Math(Clone)")));
    // The new key replaces the old one and begins with the class name and the clock's seconds,
    // followed by a dash.
    EXPECT_TRUE(doc->m_info.webClassKey.startsWith(QStringLiteral("Math%1-").arg(TestEnvironment::kDefaultNow)))
        << doc->m_info.webClassKey.toStdString();
    // The key was changed without a save, so the class is left modified under its old path.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), Path(QStringLiteral("Math.mkb")));
}

// Two classes of one name given their web keys in one second (the program's clock stands
// still in the tests) are two web classes; a key once given is kept.
TEST_F(ClassCopierTest, TwoClassesOfOneNameKeyedInOneSecondGetKeysOfTheirOwn)
{
    auto other = ClassBuilder().Students(1).Build();
    // Equal names under a clock that stands still leave the keys nothing to differ by in name or
    // time.
    other->m_info.className = doc->m_info.className;
    ClassCopier::MakeWebClassKey(*doc);
    ClassCopier::MakeWebClassKey(*other);
    EXPECT_NE(doc->m_info.webClassKey, other->m_info.webClassKey);
    const QString kept = doc->m_info.webClassKey;
    ClassCopier::MakeWebClassKey(*doc);
    EXPECT_EQ(doc->m_info.webClassKey, kept);
}

TEST_F(ClassCopierTest, CloneIsSavedUnderTheChosenNameAndRemembersItsFolder)
{
    // Made beforehand, because saving into a missing folder fails.
    QDir(env.dir()).mkdir(QStringLiteral("copies"));
    steps.file = Path(QStringLiteral("copies/Algebra.mkb"));
    env.prompt().QueueAnswer(Prompt::Answer::Ok);
    env.prompt().QueueAnswer(Prompt::Answer::No);
    EXPECT_EQ(Clone(), ClassCopier::Outcome::Saved);
    EXPECT_EQ(steps.shown, 1); // before the web question
    // Only the folder of the chosen file is stored, with its closing slash and in the platform's
    // own slashes.
    EXPECT_EQ(env.profile().GetString(QStringLiteral("Settings"), QStringLiteral("MRUD")),
        QDir::toNativeSeparators(Path(QStringLiteral("copies/"))));
    CGDoc reopened{AppState::Global()};
    ASSERT_TRUE(reopened.OnOpenDocument(*steps.file));
    // A clone drops even the student names, which a new period can carry; the term name comes from
    // the class information step.
    EXPECT_TRUE(reopened.m_students[0]->m_name.isEmpty());
    EXPECT_TRUE(Category(reopened).Cell(0, 0)->m_text.isEmpty());
    EXPECT_EQ(reopened.m_info.termName, QStringLiteral("Spring"));
    EXPECT_FALSE(doc->IsModified());
}

TEST(ClassInfoChoiceTest, ShowsAndStoresTheClassTextsAndTheWebLogin)
{
    TestEnvironment env;
    // Written before From is called, which takes the login from the profile while webId is still
    // empty.
    env.profile().WriteString(QStringLiteral("scty"), QStringLiteral("webID"), QStringLiteral("t@school.org"));
    CGDoc doc{AppState::Global()};
    doc.m_info.className = QStringLiteral("Algebra");
    doc.m_info.period = QStringLiteral("3");
    QString webId;
    ClassInfoChoice choice = ClassInfoChoice::From(doc, webId);
    EXPECT_EQ(choice.webId, QStringLiteral("t@school.org"));
    EXPECT_EQ(choice.period, QStringLiteral("3"));
    // The values go by position: class name, period, term name, contact phone and web login.
    choice = {QStringLiteral("Geometry"), QStringLiteral("4"), QStringLiteral("Fall"), QStringLiteral("555-0100"),
        QStringLiteral("new@school.org")};
    // Apply stores in three places: the texts in the class, which becomes modified, and the login
    // in both the caller's webId and the profile.
    choice.Apply(doc, webId);
    EXPECT_EQ(doc.m_info.className, QStringLiteral("Geometry"));
    EXPECT_EQ(doc.m_info.period, QStringLiteral("4"));
    EXPECT_EQ(doc.m_info.termName, QStringLiteral("Fall"));
    EXPECT_EQ(doc.m_info.contactPhone, QStringLiteral("555-0100"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Geometry Fall"));
    EXPECT_EQ(webId, QStringLiteral("new@school.org"));
    EXPECT_EQ(env.profile().GetString(QStringLiteral("scty"), QStringLiteral("webID")), QStringLiteral("new@school.org"));
    EXPECT_TRUE(doc.IsModified());
}
