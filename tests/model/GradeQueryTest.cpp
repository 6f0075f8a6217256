#include "GradeTestClass.h"

#include "bench/ClassGenerator.h"
#include "grading/GradeCalculation.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "model/GradeCalculator.h"
#include "platform/AppState.h"
#include "support/LateMarksClass.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <tuple>
#include <utility>

using namespace GradeTestClass;

namespace {

// Every result of a class: each subject's summary texts, earlier-period texts and the
// students' averages.
QStringList Results(const CGDoc& doc)
{
    QStringList texts;
    for (const auto& subject : doc.m_subjects) {
        const CGBCategory& summary = *subject->Category(0);
        for (const auto& cell : summary.m_cells)
            texts << (cell ? cell->m_text : QStringLiteral("<none>"));
        for (const auto& cell : summary.m_termCells)
            texts << (cell ? cell->m_text : QStringLiteral("<none>"));
        texts << QStringLiteral("|");
    }
    for (const auto& student : doc.m_students)
        texts << QString::number(double(student->m_average));
    return texts;
}

TEST(GradeQuery, FindsTheEmptyCategoriesQuestionAndCalculatesWithTheAnswer)
{
    TestEnvironment env;
    auto doc = Make({{{"100"}, {{"90"}}}, {{"100"}, {{""}}}}, {50, 50});
    CGBSubject& subject = *doc->SubjectInFront();
    GradeOptions options;
    GradeFindings found = GradeCalculator::Calculate(*doc, subject, options, true);
    EXPECT_TRUE(found.excuseEmptyQuestion);
    EXPECT_FALSE(found.calculated);
    EXPECT_EQ(subject.m_gradesUpToDate, 0);
    EXPECT_EQ(doc->m_excuseEmptyAsked, 0);
    EXPECT_EQ(Summary(*doc, 0), QString());

    options.excuseEmptyCategories = false;
    found = GradeCalculator::Calculate(*doc, subject, options, true);
    EXPECT_TRUE(found.calculated);
    EXPECT_FALSE(found.excuseEmptyQuestion);
    EXPECT_EQ(doc->m_excuseEmptyAsked, 1);
    EXPECT_EQ(doc->m_excuseEmptyCategories, 0);
    EXPECT_EQ(Summary(*doc, 0), QStringLiteral("45.0%"));

    // Nobody to ask: the class's switch stands.
    auto unasked = Make({{{"100"}, {{"90"}}}, {{"100"}, {{""}}}}, {50, 50});
    options = GradeOptions{};
    options.askQuestions = false;
    found = GradeCalculator::Calculate(*unasked, *unasked->SubjectInFront(), options, true);
    EXPECT_TRUE(found.calculated);
    EXPECT_EQ(unasked->m_excuseEmptyAsked, 0);
    EXPECT_EQ(Summary(*unasked, 0), QStringLiteral("90.0%"));
    EXPECT_TRUE(env.prompt().Messages().empty());
}

TEST(GradeQuery, FindsAMissingMaximumOncePerClass)
{
    TestEnvironment env;
    auto doc = Make({{{"10", ""}, {{"8", "3"}}}});
    CGBSubject& subject = *doc->SubjectInFront();
    const GradeOptions options;
    GradeFindings found = GradeCalculator::Calculate(*doc, subject, options, true);
    EXPECT_TRUE(found.missingMaximum);
    EXPECT_FALSE(found.calculated);
    EXPECT_EQ(doc->m_maxPointsWarned, 1);
    EXPECT_EQ(Summary(*doc, 1), QString());

    found = GradeCalculator::Calculate(*doc, subject, options, true); // the latch holds
    EXPECT_FALSE(found.calculated);
    doc->InvalidateGrades();
    found = GradeCalculator::Calculate(*doc, subject, options, true);
    EXPECT_FALSE(found.missingMaximum);
    EXPECT_EQ(Summary(*doc, 1), QStringLiteral("110.0%"));
    EXPECT_TRUE(env.prompt().Messages().empty());
}

// A calculation ahead of the teacher (while the program is idle) tells nothing and
// swallows nothing: what it finds to tell is left for the next calculation the program
// runs, which finds it, and the class stays unmodified.
TEST(GradeQuery, ACalculationAheadLeavesWhatItFindsToTheNextCalculation)
{
    TestEnvironment env;
    auto empty = Make({{{"100"}, {{"90"}}}, {{"100"}, {{""}}}}, {50, 50});
    auto unmarked = Make({{{"10", ""}, {{"8", "3"}}}});
    auto drops = Make({{{"10", "10"}, {{"8", "9"}}}});
    Category(*drops, 1).m_dropLowest = 1;
    Category(*drops, 1).m_dropCount = 2;
    const std::pair<CGDoc*, bool GradeFindings::*> cases[] = {{empty.get(), &GradeFindings::excuseEmptyQuestion},
        {unmarked.get(), &GradeFindings::missingMaximum}, {drops.get(), &GradeFindings::dropsEveryScore}};
    for (const auto& [doc, finding] : cases) {
        CGBSubject& subject = *doc->SubjectInFront();
        doc->SetModified(false, false);
        GradeCalculator::CalculateAhead(*doc, subject, false);
        EXPECT_EQ(subject.m_gradesUpToDate, 0);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_TRUE(GradeCalculator::Calculate(*doc, subject, GradeOptions{}, false).*finding);
    }
    EXPECT_TRUE(env.prompt().Messages().empty());
}

// A category read ahead a slice of rows at a time: a score typed meanwhile in a row not read
// yet is read once, with its row, so that the column has no score once it is cleared
// later, and the student's grade leaves the column out as in a class read at once.
TEST(GradeQuery, AScoreTypedInARowNotReadAheadYetIsReadOnce)
{
    TestEnvironment env;
    const CategoryLayout layout{{"10", "10"}, {{"8", ""}, {"", ""}}};
    auto plain = Make({layout});
    auto ahead = Make({layout});
    GradeCalculator::ReadScoresAhead(*ahead->SubjectInFront(), 1, false, 1);
    for (CGDoc* doc : {plain.get(), ahead.get()})
        Category(*doc, 1).Cell(1, 1)->SetText(QStringLiteral("6"));
    while (!GradeCalculator::ReadScoresAhead(*ahead->SubjectInFront(), 1, false, 1)) { }
    for (CGDoc* doc : {plain.get(), ahead.get()}) {
        Category(*doc, 1).Cell(1, 1)->SetText(QString());
        GradeCalculator::Calculate(*doc, *doc->SubjectInFront(), GradeOptions{}, false);
    }
    EXPECT_EQ(Summary(*ahead, 1), QStringLiteral("80.0%"));
    EXPECT_EQ(Results(*ahead), Results(*plain));
}

TEST(GradeQuery, ADropOfEveryScoreIsFoundAndWarnedOnceForEveryClass)
{
    TestEnvironment env;
    auto doc = Make({{{"10", "10"}, {{"8", "9"}}}});
    Category(*doc, 1).m_dropLowest = 1;
    Category(*doc, 1).m_dropCount = 2;
    EXPECT_TRUE(GradeCalculator::Calculate(*doc, *doc->SubjectInFront(), GradeOptions{}, false).dropsEveryScore);
    EXPECT_TRUE(env.prompt().Messages().empty());

    doc->InvalidateGrades();
    doc->CalculateGrades(true);
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_TRUE(env.prompt().Messages()[0].text.startsWith(QStringLiteral("The drop low scores feature")));
    doc->InvalidateGrades();
    doc->CalculateGrades(true);
    EXPECT_EQ(env.prompt().Messages().size(), 1u);
}

TEST(GradeQuery, EachSubjectHasItsOwnLatchAndTheSubjectInFrontStays)
{
    TestEnvironment env;
    auto doc = ClassGenerator::Generate({.students = 6, .subjects = 2, .categories = 2, .assignments = 3});
    CGBSubject* first = doc->m_subjects[0].get();
    CGBSubject* second = doc->m_subjects[1].get();
    doc->ShowSubject(*first);
    doc->CalculateGrades(true);
    EXPECT_EQ(first->m_gradesUpToDate, 1);
    EXPECT_EQ(second->m_gradesUpToDate, 0);

    doc->CalculateGrades(second, true);
    EXPECT_EQ(second->m_gradesUpToDate, 1);
    EXPECT_EQ(doc->SubjectInFront(), first);
    EXPECT_FALSE(second->Category(0)->Cell(0, 0)->m_text.isEmpty());

    // The missing-work switch the grades were calculated with is part of their latch.
    AppState::Global().excuseMissingAssignments = !AppState::Global().excuseMissingAssignments;
    EXPECT_FALSE(GradeCalculator::UpToDate(*doc, *first, GradeCalculation::ProgramOptions(AppState::Global())));
}

// A report card or a posted run: every subject of a class on a worker thread, without a
// window, a prompt or a profile, gives what the program shows subject by subject.
TEST(GradeQuery, EverySubjectOnAWorkerThreadGivesWhatTheProgramShows)
{
    struct Case {
        const char* what;
        bool weighted;
        bool standardsBased;
        bool excuseMissing;
    };
    const Case cases[] = {
        {"total points", false, false, false},
        {"weighted, missing work excused", true, false, true},
        {"standards-based", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassShape shape{.students = 25, .subjects = 3, .categories = 3, .assignments = 6,
            .weighted = c.weighted, .standardsBased = c.standardsBased, .attendanceMarks = 0};
        auto shown = ClassGenerator::Generate(shape);
        auto worked = ClassGenerator::Generate(shape);

        GradeOptions options;
        options.excuseMissingAssignments = c.excuseMissing;
        options.excuseEmptyCategories = true; // the prompt's answer below
        GradeFindings found;
        std::thread worker([&] { found = GradeCalculator::CalculateAll(*worked, options); });
        worker.join();
        EXPECT_TRUE(found.calculated);
        EXPECT_EQ(worked->SubjectInFront(), worked->m_subjects.front().get());

        // The program: each subject brought to the front and its summary shown.
        TestEnvironment env;
        AppState::Global().excuseMissingAssignments = c.excuseMissing;
        for (const auto& subject : shown->m_subjects) {
            shown->ShowSubject(*subject);
            shown->CalculateGrades(true);
        }
        EXPECT_EQ(Results(*worked), Results(*shown));
    }
}

// The students' averages a class holds.
std::vector<float> Averages(const CGDoc& doc)
{
    std::vector<float> averages;
    for (const auto& student : doc.m_students)
        averages.push_back(student->m_average);
    return averages;
}

// The students' averages by a subject's last calculation: its overall summary column.
std::vector<float> OverallOf(const CGDoc& doc, const CGBSubject& subject)
{
    const int column = subject.m_weighted ? 0 : 1;
    std::vector<float> averages;
    for (std::size_t r = 0; r < doc.m_students.size(); ++r) {
        const CGBCellRecord* cell = subject.Category(0)->Cell(int(r), column);
        averages.push_back(cell ? ParseFloatText(cell->m_text) : 0.0f);
    }
    return averages;
}

// The late-marks flag and the students' averages that a class keeps, and saves, come from
// one calculation, the last that finished: a subject found up to date (as saving finds the
// one in front after every subject was calculated) changes neither, nor does a run that
// stops. Three subjects, late marks only in the middle one.
TEST(GradeQuery, TheClassKeepsTheLateMarksAndAveragesOfOneCalculation)
{
    TestEnvironment env;
    auto doc = LateMarksInTheMiddleSubject(6);
    CGBSubject& first = *doc->m_subjects[0];
    CGBSubject& middle = *doc->m_subjects[1];
    CGBSubject& last = *doc->m_subjects[2];

    // As marklow-tool calc does: every subject, then the file saved and read again.
    doc->CalculateAllSubjects();
    ASSERT_EQ(middle.m_gradesLateMarks, 1);
    ASSERT_NE(OverallOf(*doc, middle), OverallOf(*doc, last));
    EXPECT_EQ(doc->m_hasLateMarks, 0);
    EXPECT_EQ(Averages(*doc), OverallOf(*doc, last));
    CGDoc saved{AppState::Global()};
    ASSERT_TRUE(saved.ReadClassFile(doc->WriteClassFile()));
    EXPECT_EQ(saved.m_hasLateMarks, 0);
    EXPECT_EQ(Averages(saved), OverallOf(*doc, last));

    // The middle subject calculated afresh gives the class both of its own.
    doc->SetModified(true, true);
    doc->CalculateGrades(false);
    EXPECT_EQ(doc->m_hasLateMarks, 1);
    EXPECT_EQ(Averages(*doc), OverallOf(*doc, middle));

    // A run that stops at a scored column without maximum leaves both as they were.
    first.Category(1)->HeaderCell(1, 0)->SetText(QString());
    EXPECT_TRUE(GradeCalculator::Calculate(*doc, first, GradeCalculation::ProgramOptions(AppState::Global()), false).missingMaximum);
    EXPECT_EQ(doc->m_hasLateMarks, 1);
    EXPECT_EQ(Averages(*doc), OverallOf(*doc, middle));
}

} // namespace

// The tables the calculation keeps from run to run give what a fresh reading of every
// cell gives, whatever was edited between two runs: a score through its setters, a
// maximum, a weight changed behind the class's back, a mark the class is told of only as
// "scores changed". Each system, with and without dropping.
TEST(GradeQuery, KeptScoreTablesGiveTheResultsOfAFreshReading)
{
    TestEnvironment env;
    const QStringList texts = {"", "7", "85", "100", "e", "12.5", "90%", "B+", "4"};
    for (const auto& [weighted, standards, drops] :
        {std::tuple{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, false, 0}}) {
        ClassShape shape;
        shape.students = 12;
        shape.categories = 3;
        shape.assignments = 5;
        shape.weighted = weighted;
        shape.standardsBased = standards;
        shape.attendanceMarks = 0;
        auto doc = ClassGenerator::Generate(shape);
        CGBSubject& subject = *doc->SubjectInFront();
        for (auto& category : subject.m_categories) {
            category->m_dropCount = std::int16_t(drops);
            category->m_dropLowest = drops != 0;
        }
        GradeOptions options;
        options.askQuestions = false;
        GradeCalculator::Calculate(*doc, subject, options, false);
        std::mt19937 random(11);
        for (int i = 0; i < 200; ++i) {
            CGBCategory& category = *subject.Category(1 + int(random() % 3));
            const int column = int(random() % 5);
            CGBCellRecord* cell = category.Cell(int(random() % 12), column);
            const QString text = texts[qsizetype(random() % std::size_t(texts.size()))];
            switch (random() % 4) {
            case 0:
                category.HeaderCell(1, column)->SetText(random() % 2 ? QStringLiteral("50") : QStringLiteral("100"));
                break;
            case 1:
                category.AssignRecord(column)->SetWeightText(random() % 2 ? QStringLiteral("2") : QStringLiteral("1"));
                cell->SetText(text);
                break;
            case 2:
                cell->m_late = !cell->m_late;
                doc->SetModified(true, true);
                break;
            default:
                cell->SetText(text);
                break;
            }
            GradeCalculator::Calculate(*doc, subject, options, false);
            const QStringList kept = Results(*doc);
            doc->InvalidateGrades();
            GradeCalculator::Calculate(*doc, subject, options, false);
            ASSERT_EQ(kept, Results(*doc)) << i << " weighted " << weighted << " standards " << standards;
        }
    }
}
