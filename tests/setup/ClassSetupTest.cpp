/*
 * Runs the class setup from page to page with scripted answers and checks the class it builds. A
 * test queues callbacks for the pages; each one edits the form it is given and returns true to go
 * on, or cancels to go back. Answers are used in the order queued, and a page with nothing queued
 * goes through as it stands. The run writes to the document, the web id and the profile, while the
 * page log and the collected messages show the path it took.
 */
#include "ScriptedSetupPages.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "setup/ClassSetup.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const QString kCheckEmail = QStringLiteral("Please double check your email address to be sure it is correct.");

// The counts are text, as typed on the page, so a test can also pass values such as x or 1001 that
// the setup has to refuse.
ClassDataForm Data(const QString& students = QStringLiteral("25"), const QString& subjects = QStringLiteral("1"))
{
    return {QStringLiteral("Algebra"), QStringLiteral("Fall"), QStringLiteral("555-0100"),
        QStringLiteral("teacher@example.org"), students, subjects, {}, {}};
}

// A braced list has no type of its own; passing it through here makes it the vector of rows that
// Fill is given.
std::vector<SubjectSetupRow> Subjects(std::vector<SubjectSetupRow> rows)
{
    return rows;
}

// Keeps the document, the pages and the web id outside the setup object, so that a test can
// inspect them after a run or start a second run on the same document.
class ClassSetupTest : public ::testing::Test
{
protected:
    bool Run() { return ClassSetup(doc, pages, webId).Run(ClassSetup::FromStart); }
    // Returns the texts in the order shown, without their titles; a test that cares about a title
    // reads the prompt directly.
    QStringList Messages()
    {
        QStringList texts;
        for (const auto& shown : env.prompt().Messages())
            texts << shown.text;
        return texts;
    }
    CGBSubject& Made(std::size_t i) { return *doc.m_subjects.at(i); }
    // One subject of one category.
    void QueueOneSubject()
    {
        pages.subjects.push_back(Fill(Subjects({Subject(QStringLiteral("Math"), QStringLiteral("1"))})));
        pages.categories.push_back(Fill(std::vector<CategorySetupRow>{Category(QStringLiteral("Work"), QStringLiteral("3"))}));
    }

    // Members are built in this order and destroyed in reverse, so the environment exists before
    // the document takes the global state and outlasts it.
    TestEnvironment env;
    CGDoc doc{AppState::Global()};
    ScriptedSetupPages pages;
    QString webId;
};

TEST_F(ClassSetupTest, TotalPointsClassDropsUnnamedCategoriesAndTakesTheScaleEntered)
{
    pages.classData.push_back(Fill(Data()));
    pages.subjects.push_back(Fill(Subjects({{QStringLiteral("Math"), QStringLiteral("4"), false}})));
    // Two of the four rows have no name and are dropped. That leaves three categories in the
    // subject: the summary at index 0, then Tests and Homework.
    pages.categories.push_back(Fill(std::vector<CategorySetupRow>{Category(QStringLiteral("Tests"), QStringLiteral("5")),
        {}, Category(QStringLiteral("Homework"), QStringLiteral("12"), {}, true), {}}));
    // The callback gets the scale as the page would first show it, so the defaults are checked
    // before the first entry is replaced.
    pages.letterScale.push_back([](ScaleForm& form) {
        EXPECT_EQ(form.entries.at(0).letter, QStringLiteral("A+"));
        EXPECT_EQ(form.entries.at(0).minimum, QStringLiteral("97.5"));
        EXPECT_EQ(form.entries.at(13).minimum, QString()); // a minimum of 0 shows empty
        form.entries.at(0) = {QStringLiteral("S"), QStringLiteral("95")};
        return true;
    });
    ASSERT_TRUE(Run());

    EXPECT_EQ(pages.log, (QStringList{"grading system", "class data", "subjects", "categories Math", "scale Math",
                             "count missing", "setup done"}));
    EXPECT_EQ(pages.pagesShown, std::vector<CategoryPage>{CategoryPage::Unweighted});
    EXPECT_EQ(doc.m_info.className, QStringLiteral("Algebra"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Algebra Fall"));
    EXPECT_EQ(doc.m_studentCount, 25);
    ASSERT_EQ(doc.m_subjects.size(), 1u);
    CGBSubject& math = Made(0);
    EXPECT_EQ(doc.SubjectInFront(), &math);
    ASSERT_EQ(math.m_categories.size(), 3u);
    EXPECT_EQ(math.Category(0)->m_columnCount, 9); // 3n + 3 for the two named categories
    EXPECT_EQ(math.Category(2)->GetName(), QStringLiteral("Homework"));
    EXPECT_EQ(math.Category(2)->m_columnCount, 12);
    EXPECT_EQ(math.Category(2)->m_excluded, 1);
    EXPECT_EQ(math.m_gradeScale.at(0)->m_letter, QStringLiteral("S"));
    EXPECT_FLOAT_EQ(math.m_gradeScale.at(0)->m_minPercent, 95.0f);
    EXPECT_EQ(Messages().size(), 1); // the unnamed rows, once
    // The email address doubles as the web id: it is kept in the profile and also handed back
    // through the caller's variable.
    EXPECT_EQ(env.profile().Text(ProfileKey::WebId), QStringLiteral("teacher@example.org"));
    EXPECT_EQ(webId, QStringLiteral("teacher@example.org"));
}

TEST_F(ClassSetupTest, WeightedSubjectStaysInTheWeightsPageUntilTheyTotalHundred)
{
    pages.classData.push_back(Fill(Data()));
    pages.subjects.push_back(Fill(Subjects({{QStringLiteral("Science"), QStringLiteral("3"), true}})));
    // These weights add up to 90, which raises the first message and leads to the weights page
    // instead of a second showing of the categories page.
    pages.categories.push_back(Fill(std::vector<CategorySetupRow>{Category(QStringLiteral("Labs"), QStringLiteral("4"), QStringLiteral("30")),
        Category(QStringLiteral("Quizzes"), QStringLiteral("6"), QStringLiteral("30")),
        Category(QStringLiteral("Exams"), QStringLiteral("2"), QStringLiteral("30"))}));
    // The first answer totals 90 again and is refused with the second message; the next one, 40 +
    // 30 + 30 = 100, lets the run go on.
    pages.weights = {{30, 30, 30}, {40, 30, 30}};
    ASSERT_TRUE(Run());

    EXPECT_EQ(pages.pagesShown, std::vector<CategoryPage>{CategoryPage::Weighted});
    EXPECT_EQ(Messages(), (QStringList{"Category Weights must total 100%", "Category weights must total 100"}));
    const CGBSubject& science = Made(0);
    // The subject keeps its weights in hundredths of a percent, 40 as 4000, and the category keeps
    // the plain percent. The subject's list leaves out the summary, so its entry 0 belongs to
    // category 1.
    EXPECT_EQ(science.m_weights, (std::vector<std::uint32_t>{4000, 3000, 3000}));
    EXPECT_EQ(science.Category(1)->m_weight, 40);
    EXPECT_EQ(science.Category(0)->m_columnCount, 8); // 2n + 2
    EXPECT_EQ(doc.m_rebuildPanes, 1);
}

TEST_F(ClassSetupTest, StandardsClassEditsTheRubricBeforeTheSubjectsAndSharesIt)
{
    // True selects standards-based grading. All subjects then use one rubric, so its page comes
    // before the subjects page and no subject gets a scale page of its own.
    pages.grading.push_back(Fill(true));
    pages.classData.push_back(Fill(Data(QStringLiteral("3"), QStringLiteral("2"))));
    pages.rubric.push_back([](ScaleForm& form) {
        EXPECT_EQ(form.entries.size(), 7u);
        EXPECT_EQ(form.title, QStringLiteral("Grading Scale"));
        EXPECT_EQ(form.entries.at(0).letter, QStringLiteral("Exceeds Grade Level Expectations"));
        form.entries.at(4) = {QStringLiteral("Not Yet"), QStringLiteral("0.5")};
        form.saveAsDefault = true;
        return true;
    });
    pages.subjects.push_back(Fill(Subjects({{QStringLiteral("Reading"), QStringLiteral("2"), true},
        {QStringLiteral("Writing"), QStringLiteral("1"), false}})));
    // One answer is used for each subject in turn: this list is for Reading, the next for Writing.
    pages.categories.push_back(Fill(std::vector<CategorySetupRow>{Category(QStringLiteral("Fluency"), QStringLiteral("3")),
        Category(QStringLiteral("Vocabulary"), QStringLiteral("2"))}));
    pages.categories.push_back(Fill(std::vector<CategorySetupRow>{Category(QStringLiteral("Essays"), QStringLiteral("4"))}));
    ASSERT_TRUE(Run());

    EXPECT_EQ(pages.log.mid(0, 4), (QStringList{"grading system", "class data", "rubric", "subjects"}));
    EXPECT_FALSE(pages.log.contains(QStringLiteral("scale Reading")));
    EXPECT_EQ(pages.pagesShown, (std::vector<CategoryPage>{CategoryPage::Standards, CategoryPage::Standards}));
    ASSERT_EQ(doc.m_subjects.size(), 2u);
    EXPECT_EQ(Made(0).m_weighted, 0); // never weighted in a standards-based class
    EXPECT_EQ(Made(0).Category(0)->m_columnCount, 5); // 2n + 1
    // The entries are reached through pointers, so this compares identity: the subject uses the
    // rubric's own entries, not copies with the same text.
    EXPECT_EQ(Made(1).m_gradeScale, doc.m_rubricScale);
    EXPECT_EQ(doc.m_rubricScale.at(4)->m_letter, QStringLiteral("Not Yet"));
    // The saved scale is plain text in which a tab follows the name and another follows the
    // minimum.
    EXPECT_TRUE(env.profile().Text(ProfileKey::RubricScale).contains(QStringLiteral("Not Yet\t0.5\t")));
    EXPECT_EQ(doc.SubjectInFront(), &Made(0));
}

TEST_F(ClassSetupTest, CancelOnTheGradingSystemPageEndsWithoutAClass)
{
    // There is no page before this one to go back to, so the cancel ends the whole run and Run
    // returns false.
    pages.grading.push_back(Cancel<bool>());
    EXPECT_FALSE(Run());
    EXPECT_EQ(pages.log, QStringList{"grading system"});
    EXPECT_TRUE(doc.m_subjects.empty());
}

TEST_F(ClassSetupTest, AnEmailToCheckRestartsWithTheClassDataKept)
{
    // An empty address is enough to bring up the request to check it.
    ClassDataForm noEmail = Data();
    noEmail.email.clear();
    pages.classData.push_back(Fill(noEmail));
    QueueOneSubject();
    // The second showing of the page must still hold what was entered the first time; only the
    // address is changed here.
    pages.classData.push_back([](ClassDataForm& form) {
        EXPECT_EQ(form.className, QStringLiteral("Algebra"));
        EXPECT_EQ(form.students, QStringLiteral("25"));
        form.email = QStringLiteral("t@school.edu");
        return true;
    });
    ASSERT_TRUE(Run());
    EXPECT_EQ(Messages().value(0), kCheckEmail);
    EXPECT_EQ(env.prompt().Messages().at(0).title, QString());
    // The restart goes back to the very first page, not just to the class data, so the grading
    // system is asked for twice.
    EXPECT_EQ(pages.log.count(QStringLiteral("grading system")), 2);
}

TEST_F(ClassSetupTest, GoingBackToFewerSubjectsLeavesOnlyThose)
{
    // The first pass asks for three subjects and gets as far as the scale of A. The two cancels
    // then lead back to the start, where the count is lowered to two, so what the first pass made
    // for C must not survive.
    pages.classData.push_back(Fill(Data(QStringLiteral("5"), QStringLiteral("3"))));
    pages.subjects.push_back(Fill(Subjects({Subject(QStringLiteral("A"), QStringLiteral("1")), Subject(QStringLiteral("B"), QStringLiteral("1")),
        Subject(QStringLiteral("C"), QStringLiteral("1"))})));
    pages.categories.push_back(Fill(std::vector<CategorySetupRow>{Category(QStringLiteral("Work"), QStringLiteral("2"))}));
    pages.letterScale.push_back(Cancel<ScaleForm>()); // back from subject A's scale
    pages.subjects.push_back(Cancel<std::vector<SubjectSetupRow>>()); // back to the start
    pages.classData.push_back([](ClassDataForm& form) {
        form.subjects = QStringLiteral("2");
        return true;
    });
    pages.subjects.push_back([](std::vector<SubjectSetupRow>& rows) {
        // The page now has as many rows as the new count, and the rows that remain keep their
        // earlier entries.
        EXPECT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows.at(0).name, QStringLiteral("A")); // from the subjects entered before
        rows.at(0).categories = QStringLiteral("1");
        rows.at(1) = Subject(QStringLiteral("B"), QStringLiteral("1"));
        return true;
    });
    ASSERT_TRUE(Run());
    ASSERT_EQ(doc.m_subjects.size(), 2u);
    EXPECT_EQ(doc.m_subjectCount, 2);
    EXPECT_EQ(Made(1).m_name, QStringLiteral("B"));
    // A subject's number is its position in the list, counted from 0.
    EXPECT_EQ(Made(1).m_number, 1);
}

TEST_F(ClassSetupTest, CountsOutOfRangeAreRefusedBeforeAnythingIsSized)
{
    struct Case {
        ClassDataForm data;
        std::vector<SubjectSetupRow> subjects;
        QString assignments;
        QString message;
    };
    const QString students = QStringLiteral("Please enter an integer between 1 and 1000.");
    const QString ninetyNine = QStringLiteral("Please enter an integer between 1 and 99.");
    // The values lie just outside each range or are no number at all. A case must pass every page
    // before the one it tests: the first four fail on the class data, the next two on the number
    // of categories, and the last, with a valid subject, on the number of assignments.
    const std::vector<Case> cases = {
        {Data(QStringLiteral("0")), {}, {}, students},
        {Data(QStringLiteral("1001")), {}, {}, students},
        {Data(QStringLiteral("x")), {}, {}, students},
        {Data(QStringLiteral("5"), QStringLiteral("101")), {}, {}, QStringLiteral("Please enter an integer between 1 and 100.")},
        {Data(), {Subject(QStringLiteral("Math"), QStringLiteral("100"))}, {}, ninetyNine},
        {Data(), {Subject(QStringLiteral("Math"), QStringLiteral(""))}, {}, ninetyNine},
        {Data(), {Subject(QStringLiteral("Math"), QStringLiteral("1"))}, QStringLiteral("30000"), ninetyNine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " " + c.data.students.toStdString());
        // A fresh environment for each case keeps its messages apart, so the first message is the
        // one this case caused.
        TestEnvironment local;
        CGDoc fresh{AppState::Global()};
        ScriptedSetupPages script;
        QString localWebId;
        script.classData.push_back(Fill(c.data));
        script.subjects.push_back(Fill(c.subjects));
        script.categories.push_back(Fill(std::vector<CategorySetupRow>{Category(QStringLiteral("Work"), c.assignments)}));
        // The first answer lets the run begin. The cancel behind it ends the run when a refusal
        // leads back to the first page; otherwise the same pages could come round without end.
        script.grading = {Fill(false), Cancel<bool>()};
        EXPECT_FALSE(ClassSetup(fresh, script, localWebId).Run(ClassSetup::FromStart));
        ASSERT_FALSE(local.prompt().Messages().empty());
        EXPECT_EQ(local.prompt().Messages().front().text, c.message);
        // Subjects may already exist when a later count is refused, so the check is that none of
        // them has been given categories.
        for (const auto& subject : fresh.m_subjects)
            EXPECT_TRUE(subject->m_categories.empty());
        EXPECT_TRUE(fresh.m_students.empty());
    }
}

TEST_F(ClassSetupTest, CountMissingBoxAndTheClosingPageSetTheProfile)
{
    // With this set the closing page is skipped, while the question about missing assignments is
    // still asked.
    env.profile().Set(ProfileKey::DontShowSetupDone, 1);
    pages.classData.push_back(Fill(Data()));
    QueueOneSubject();
    pages.countMissing.push_back(Fill(true)); // checked: missing assignments count as zero
    ASSERT_TRUE(Run());
    EXPECT_FALSE(pages.log.contains(QStringLiteral("setup done")));
    EXPECT_EQ(env.profile().Int(ProfileKey::MissingCountsAsZero), 1);
    // The flag in the application state is the opposite of the profile value: counting missing
    // work as zero means not excusing it.
    EXPECT_FALSE(AppState::Global().excuseMissingAssignments);

    env.profile().Set(ProfileKey::DontShowSetupDone, 0);
    // Cleared so that the first entry in the log is the first page of the second run.
    pages.log.clear();
    QueueOneSubject();
    pages.countMissing.push_back(Fill(false));
    pages.setupDone.push_back(Fill(true));
    // Starting at the subjects skips the grading system and the class data; the run works on the
    // document the first run has filled.
    ASSERT_TRUE(ClassSetup(doc, pages, webId).Run(ClassSetup::FromSubjects));
    EXPECT_EQ(pages.log.front(), QStringLiteral("subjects"));
    EXPECT_EQ(env.profile().Int(ProfileKey::MissingCountsAsZero), 0);
    EXPECT_TRUE(AppState::Global().excuseMissingAssignments);
    // The tick on the closing page is stored, so the profile is back at the value that suppressed
    // the page in the first run.
    EXPECT_EQ(env.profile().Int(ProfileKey::DontShowSetupDone), 1);
}

} // namespace
