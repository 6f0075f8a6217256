/*
 * Runs the class creation flow and the adding of a subject against scripted pages, then checks the
 * document, the profile and the log of pages shown. Tests queue their answers before the run; an
 * answer is used up when its page is shown, and a form page with none left is OKed as it stands.
 * Document and page script live as long as the test, so a second run sees what the first one left.
 */
#include "ScriptedSetupPages.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "document/ClassFolder.h"
#include "setup/NewClassFlow.h"
#include "setup/SubjectAdder.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class NewClassFlowTest : public ::testing::Test
{
protected:
    // Queues one good answer for each page that needs content: four students and one subject, Bio,
    // with one category, Labs. That is enough to create one class, so a test that runs the flow
    // again after a creation has to queue more or stop it earlier.
    void SetUp() override
    {
        // The class folder lies inside the test's own directory; the first test checks that it
        // exists after the run.
        env.profile().Set(ProfileKey::LastClassFolder, QDir(env.dir()).filePath(QStringLiteral("classes")));
        pages.classData.push_back(Fill(ClassDataForm{QStringLiteral("Biology"), {}, {}, QStringLiteral("a@b.org"),
            QStringLiteral("4"), QStringLiteral("1"), {}, {}}));
        pages.subjects.push_back(Fill(std::vector<SubjectSetupRow>{Subject(QStringLiteral("Bio"), QStringLiteral("1"))}));
        pages.categories.push_back(Fill(std::vector<CategorySetupRow>{Category(QStringLiteral("Labs"), QStringLiteral("2"))}));
    }
    // Builds a new flow for each call over the same document and pages, so a test can run it
    // several times and see what carries over.
    NewClassFlow::Result Run() { return NewClassFlow(doc, pages, webId).Run(); }

    // Members are built in this order and destroyed in reverse, so the environment exists before
    // the document takes the global state and outlasts it.
    TestEnvironment env;
    CGDoc doc{AppState::Global()};
    ScriptedSetupPages pages;
    QString webId;
};

TEST_F(NewClassFlowTest, NewClassHasEmptyStudentRowsCommentsAndAsksForStudentInformation)
{
    // The key "2" is a zero-based index: the comment has to turn up as standardComments[2], with
    // entry 3 left empty.
    env.profile().Set(ProfileKey::StandardComment, QStringLiteral("Works hard."), QStringLiteral("2"));
    pages.enterStudentInfo = true;
    const NewClassFlow::Result result = Run();
    ASSERT_EQ(result.kind, NewClassFlow::Result::Created);
    EXPECT_TRUE(result.enterStudentInfo);
    EXPECT_TRUE(AppState::Global().newClassStarted);
    EXPECT_EQ(pages.log.front(), QStringLiteral("welcome"));
    EXPECT_EQ(pages.log.at(1), QStringLiteral("first run"));
    EXPECT_EQ(pages.log.back(), QStringLiteral("student info"));
    ASSERT_EQ(doc.m_students.size(), 4u);
    // Seats count from 1 while the list counts from 0, so the last of four students, at index 3,
    // has seat 4.
    EXPECT_EQ(doc.m_students[3]->m_seat, 4);
    EXPECT_EQ(doc.m_students[0]->m_commentFlags.size(), 35u);
    ASSERT_EQ(doc.m_reports.standardComments.size(), 35);
    EXPECT_EQ(doc.m_reports.standardComments[2], QStringLiteral("Works hard."));
    EXPECT_EQ(doc.m_reports.standardComments[3], QString());
    EXPECT_TRUE(doc.IsModified());
    // Category 0 is the Summary, so 1 is the first category entered; it gets a row for each of the
    // four students.
    EXPECT_EQ(doc.m_subjects.front()->Category(1)->m_rowCount, 4);
    EXPECT_TRUE(QDir(ClassFolder::Path(env.profile())).exists());
}

TEST_F(NewClassFlowTest, WelcomeOffersTheSamplesOnceAndOpensTheFileChosen)
{
    const QString chosen = QDir(env.dir()).filePath(QStringLiteral("Sample.mkb"));
    // A plain field, not a queue: both runs below choose to open a class, and only the file
    // dialog's answer differs.
    pages.welcome = ClassSetupPages::Welcome::OpenClass;
    env.prompt().QueueFileName(chosen);
    NewClassFlow::Result result = Run();
    EXPECT_EQ(result.kind, NewClassFlow::Result::OpenFile);
    EXPECT_EQ(result.path, chosen);
    EXPECT_FALSE(AppState::Global().newClassStarted);
    EXPECT_EQ(env.prompt().FileRequests().at(0).defaultName, ClassFolder::Path(env.profile()));
    EXPECT_EQ(env.prompt().FileRequests().at(0).filter, QStringLiteral("Marklow files (*.mkb)"));

    // Cancelling the open dialog goes on to create a class; the samples are offered no more.
    env.prompt().QueueFileName(std::nullopt);
    // The same document and profile serve again, which is how the flow can know that the samples
    // were already offered.
    result = Run();
    EXPECT_EQ(result.kind, NewClassFlow::Result::Created);
    EXPECT_EQ(pages.offeredSample, (std::vector<bool>{true, false}));
}

TEST_F(NewClassFlowTest, FirstRunPageCanBeTurnedOffAndItsCancelEndsTheFlow)
{
    // Cancelling here must stop the flow before the grading system page, which would otherwise
    // come next.
    pages.firstRun.push_back(Cancel<bool>());
    EXPECT_EQ(Run().kind, NewClassFlow::Result::None);
    EXPECT_FALSE(AppState::Global().newClassStarted);
    EXPECT_FALSE(pages.log.contains(QStringLiteral("grading system")));

    // True ticks "don't show again". The profile keeps it as 1, and the third run then goes from
    // the welcome straight to the grading system.
    pages.firstRun.push_back(Fill(true));
    EXPECT_EQ(Run().kind, NewClassFlow::Result::Created);
    EXPECT_EQ(env.profile().Int(ProfileKey::DontShowWelcome), 1);
    // Drops the entries of the first two runs so that the comparison below covers the third run
    // alone.
    pages.log.clear();
    pages.grading.push_back(Cancel<bool>());
    EXPECT_EQ(Run().kind, NewClassFlow::Result::None);
    EXPECT_EQ(pages.log, (QStringList{"welcome", "grading system"}));
}

class SubjectAdderTest : public ::testing::Test
{
protected:
    TestEnvironment env;
    std::unique_ptr<CGDoc> doc = ClassBuilder().Students(3).Categories(2).Build();
    ScriptedSetupPages pages;
};

TEST_F(SubjectAdderTest, CancelDiscardsOnlyTheNewSubject)
{
    // The pointer is kept to show that the same subject object survives, not an equal copy of it.
    CGBSubject* first = doc->SubjectInFront();
    const QString firstName = first->m_name;
    // The letter scale page comes after the work on the new subject has begun, so this cancel has
    // to undo it: the subject list, the count and the subject in front must all be as before.
    pages.letterScale.push_back(Cancel<ScaleForm>());
    EXPECT_FALSE(SubjectAdder(*doc, pages).Add({QStringLiteral("Art"), QStringLiteral("2"), false}, *doc->SubjectInFront()));
    ASSERT_EQ(doc->m_subjects.size(), 1u);
    EXPECT_EQ(doc->m_subjects.front().get(), first);
    EXPECT_EQ(doc->SubjectInFront(), first);
    // The Summary and the two categories built by the fixture.
    EXPECT_EQ(first->m_categories.size(), 3u);
    EXPECT_EQ(doc->m_subjectCount, 1);
    EXPECT_FALSE(pages.log.contains(QStringLiteral("subjects")));
}

TEST_F(SubjectAdderTest, AddedSubjectIsSetUpForEveryStudentAndAsksTermWeightsUntilValid)
{
    // With an earlier period recorded, the adder has to ask for term weights as well.
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 1;
    pages.categories.push_back(Fill(std::vector<CategorySetupRow>{Category(QStringLiteral("Sketches"), QStringLiteral("3"), QStringLiteral("100"))}));
    // One earlier period: a weight for it and one for this period, totalling 100.
    pages.termWeights = {{50, 60}, {30, 70}};
    // The first answer totals 50 + 60 = 110 and is refused with a message; the second, 30 + 70 =
    // 100, is taken. So the page shows twice, with two rows each time, and one message is logged.
    ASSERT_TRUE(SubjectAdder(*doc, pages).Add({QStringLiteral("Art"), QStringLiteral("1"), true}, *doc->SubjectInFront()));
    ASSERT_EQ(doc->m_subjects.size(), 2u);
    // The list holds its subjects by pointer, so this reference stays valid if the list grows or
    // shrinks behind it in the next Add.
    CGBSubject& art = *doc->m_subjects.back();
    EXPECT_EQ(doc->SubjectInFront(), &art);
    EXPECT_EQ(doc->m_subjectCount, 2);
    EXPECT_EQ(art.m_number, 1);
    // Category weights are stored in hundredths of a percent, 100 becoming 10000, while the term
    // weights below stay whole percents.
    EXPECT_EQ(art.m_weights, std::vector<std::uint32_t>{10000});
    EXPECT_EQ(art.Category(1)->m_rowCount, 3);
    EXPECT_EQ(art.m_termWeights, (std::vector<std::uint32_t>{30, 70}));
    EXPECT_EQ(pages.termWeightRows, (std::vector<std::size_t>{2, 2}));
    EXPECT_EQ(env.prompt().Messages().size(), 1u);

    // Pages that give up before the weights reach their total leave the class as it was.
    pages.termWeights = {{10, 10}};
    // 10 + 10 = 20 is refused, and the script then has no weights left, which counts as giving up.
    // Without that the adder would keep asking.
    EXPECT_FALSE(SubjectAdder(*doc, pages).Add({QStringLiteral("Music"), QStringLiteral("1"), false}, *doc->SubjectInFront()));
    EXPECT_EQ(doc->m_subjects.size(), 2u);
    EXPECT_EQ(doc->SubjectInFront(), &art);
}

TEST_F(SubjectAdderTest, CategoryCountOutOfRangeIsRefused)
{
    // The count is checked before a page is shown or a subject made, so the log stays empty.
    EXPECT_FALSE(SubjectAdder(*doc, pages).Add({QStringLiteral("Art"), QStringLiteral("100"), false}, *doc->SubjectInFront()));
    EXPECT_TRUE(pages.log.isEmpty());
    EXPECT_EQ(doc->m_subjects.size(), 1u);
}

} // namespace
