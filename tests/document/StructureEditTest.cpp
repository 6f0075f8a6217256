#include "document/CGDoc.h"
#include "document/StructureEditor.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// Every category, the summary included, holds one row per student of its columns, and the
// summary has the columns its grading system gives the category count.
void ExpectShapeInStep(const CGDoc& doc)
{
    const CGBSubject& subject = *doc.SubjectInFront();
    ASSERT_EQ(subject.m_categories.size(), std::size_t(subject.m_categoryCount + 1));
    EXPECT_EQ(subject.Category(0)->m_columnCount,
        CGBSubject::SummaryColumns(subject.m_categoryCount, doc.m_standardsBased, subject.m_weighted));
    for (const auto& category : subject.m_categories) {
        EXPECT_EQ(category->m_rowCount, doc.m_studentCount);
        EXPECT_EQ(category->m_cells.size(), std::size_t(category->m_rowCount * category->m_columnCount));
    }
}

} // namespace

// Column and category edits: the columns each leaves, the summary kept at its columns per
// category in every grading system, and the refusals that say why and change nothing.
TEST(StructureEdit, ColumnsAndCategoriesKeepTheSubjectInShape)
{
    struct Case {
        const char* what;
        std::function<bool(StructureEditor&, CGBSubject&)> edit;
        bool applies;
        bool says; // a refusal the teacher is told of (counts outside 1 .. 99 the dialog refuses)
        int category;     // the category whose columns are checked
        int columnsAfter; // its columns afterwards
    };
    const Case cases[] = {
        {"add 2 at the end", [](StructureEditor& e, CGBSubject& s) { return e.AddAssignments(s, {1, 2, true}, 0); }, true, false, 1, 6},
        {"add 3 before column 1", [](StructureEditor& e, CGBSubject& s) { return e.AddAssignments(s, {2, 3, false}, 1); }, true, false, 2, 7},
        {"add 100", [](StructureEditor& e, CGBSubject& s) { return e.AddAssignments(s, {1, 100, true}, 0); }, false, false, 1, 4},
        {"add to no category", [](StructureEditor& e, CGBSubject& s) { return e.AddAssignments(s, {5, 1, true}, 0); }, false, true, 1, 4},
        {"remove 1 from the end", [](StructureEditor& e, CGBSubject& s) { return e.DeleteAssignments(s, {1, 1, true}, 0); }, true, false, 1, 3},
        {"remove 2 from column 2", [](StructureEditor& e, CGBSubject& s) { return e.DeleteAssignments(s, {1, 2, false}, 2); }, true, false, 1, 2},
        {"remove with no selection", [](StructureEditor& e, CGBSubject& s) { return e.DeleteAssignments(s, {1, 1, false}, 0); }, false, true, 1, 4},
        {"remove 5 of 4", [](StructureEditor& e, CGBSubject& s) { return e.DeleteAssignments(s, {1, 5, true}, 0); }, false, true, 1, 4},
        {"add a category", [](StructureEditor& e, CGBSubject& s) { return e.AddCategory(s, QStringLiteral("Labs"), 6); }, true, false, 3, 6},
        {"delete category 1", [](StructureEditor& e, CGBSubject& s) { return e.DeleteCategory(s, 1); }, true, false, 1, 4},
        {"delete category 3", [](StructureEditor& e, CGBSubject& s) { return e.DeleteCategory(s, 3); }, false, true, 1, 4},
        // Counts at the ends of an int are refused before any arithmetic on them.
        {"remove INT_MIN from the end",
            [](StructureEditor& e, CGBSubject& s) { return e.DeleteAssignments(s, {1, INT_MIN, true}, 0); }, false, true, 1, 4},
        {"remove 1 from column INT_MAX",
            [](StructureEditor& e, CGBSubject& s) { return e.DeleteAssignments(s, {1, 1, false}, INT_MAX); }, false, true, 1, 4},
        {"add INT_MAX", [](StructureEditor& e, CGBSubject& s) { return e.AddAssignments(s, {1, INT_MAX, true}, 0); }, false, false, 1, 4},
    };
    for (const bool standards : {false, true}) {
        for (const std::vector<int>& weights : {std::vector<int>{}, std::vector<int>{60, 40}}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.what << (standards ? " standards" : "")
                                                << (weights.empty() ? "" : " weighted"));
                TestEnvironment env;
                ClassBuilder builder;
                builder.Students(3).Categories(2).Assignments(4);
                if (!weights.empty())
                    builder.Weighted(weights);
                auto doc = builder.Build();
                doc->m_standardsBased = standards;
                auto& categories = doc->SubjectInFront()->m_categories;
                categories[0]->DeleteAssignments(1, categories[0]->m_columnCount);
                categories[0]->InsertAssignments(0, CGBSubject::SummaryColumns(2, standards, !weights.empty()));
                doc->SetModified(false, false);

                StructureEditor editor(*doc);
                EXPECT_EQ(c.edit(editor, *doc->SubjectInFront()), c.applies);
                EXPECT_EQ(doc->IsModified(), c.applies);
                if (!c.applies) {
                    EXPECT_EQ(env.prompt().Messages().size(), c.says ? 1u : 0u);
                }
                ExpectShapeInStep(*doc);
                EXPECT_EQ(doc->SubjectInFront()->Category(c.category)->m_columnCount, c.columnsAfter);
            }
        }
    }
}

// Deleting a category renumbers the later categories and every cell of theirs, as each
// cell stores its category's number; the class file then reads back the same.
TEST(StructureEdit, DeleteCategoryRenumbersTheLaterCategoriesCells)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Categories(3).Assignments(2).Build();
    ASSERT_TRUE(StructureEditor(*doc).DeleteCategory(*doc->SubjectInFront(), 1));
    const CGBSubject& subject = *doc->SubjectInFront();
    ASSERT_EQ(subject.m_categoryCount, 2);
    for (int k = 1; k <= subject.m_categoryCount; ++k) {
        const CGBCategory& category = *subject.Category(k);
        EXPECT_EQ(category.m_number, k + 1);
        for (const auto* cells : {&category.m_cells, &category.m_headerCells}) {
            for (const auto& cell : *cells)
                EXPECT_EQ(cell->m_categoryNumber, k + 1) << "category " << k;
        }
    }
}

// Deleting a subject asks first, takes that subject's earlier-period averages from every
// student so that later subjects keep their own, and makes subject 0 current.
TEST(StructureEdit, DeleteSubjectKeepsTheLaterSubjectsTermAverages)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Categories(1).Assignments(1).Build();
    auto other = ClassBuilder().Students(2).Categories(1).Assignments(1).Build();
    doc->m_subjects.push_back(std::move(other->m_subjects.front()));
    doc->m_subjects[1]->m_name = QStringLiteral("Second");
    doc->m_subjectCount = 2;
    for (auto& student : doc->m_students) {
        student->SetTermAverage(QStringLiteral("81.0%"), 0, 0);
        student->SetTermAverage(QStringLiteral("92.5%"), 1, 0);
    }
    StructureEditor editor(*doc);

    env.prompt().QueueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(editor.DeleteSubject(0));
    EXPECT_EQ(doc->m_subjects.size(), 2u);

    ASSERT_TRUE(editor.DeleteSubject(0));
    EXPECT_EQ(env.prompt().Messages().back().text,
        QStringLiteral("You are about to delete the subject Subject and all the grades it contains. Do you want to continue?"));
    ASSERT_EQ(doc->m_subjects.size(), 1u);
    EXPECT_EQ(doc->m_subjectCount, 1);
    EXPECT_EQ(doc->SubjectInFront(), doc->m_subjects[0].get());
    for (auto& student : doc->m_students)
        EXPECT_EQ(student->GetTermAverage(0, 0), QStringLiteral("92.5%"));
    EXPECT_FALSE(editor.DeleteSubject(0)); // the last subject stays
    EXPECT_EQ(doc->m_subjects.size(), 1u);
}

// Change Category Information: names cut to the dialog's limit, "0" for the automatic width
// and a width in characters of the grid font, exclusions taking the weight away; only a
// changed exclusion in a weighted subject asks for the weights again.
TEST(StructureEdit, CategoryInformationSetsNamesWidthsAndExclusions)
{
    TestEnvironment env;
    for (const bool weighted : {false, true}) {
        SCOPED_TRACE(weighted ? "weighted" : "total points");
        auto doc = weighted ? ClassBuilder().Students(2).Categories(2).Weighted({60, 40}).Build()
                            : ClassBuilder().Students(2).Categories(2).Build();
        doc->m_charWidths = {8, 6};
        CGBCategory& quizzes = *doc->SubjectInFront()->Category(1);
        CGBCategory& tests = *doc->SubjectInFront()->Category(2);
        quizzes.m_autoWidth = 0;
        quizzes.m_cellWidth = 40;
        tests.m_autoWidth = 1;
        StructureEditor editor(*doc);
        const std::vector<CategoryInfoRow> shown = editor.CategoryInfoRows(*doc->SubjectInFront());
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].widthText, QStringLiteral("5"));
        EXPECT_EQ(shown[1].widthText, QStringLiteral("0"));

        bool weightsToEdit = true;
        EXPECT_FALSE(editor.ChangeCategoryInfo(*doc->SubjectInFront(), {shown[0]}, weightsToEdit)); // not one row per category
        EXPECT_EQ(quizzes.m_cellWidth, 40);

        doc->SetModified(false, false);
        doc->SubjectInFront()->m_gradesUpToDate = 1;
        const QString longName = QStringLiteral("Quizzes and short written checks");
        ASSERT_TRUE(editor.ChangeCategoryInfo(*doc->SubjectInFront(), 
            {{longName, QStringLiteral("0"), false}, {QStringLiteral("Tests"), QStringLiteral("12"), true}}, weightsToEdit));
        EXPECT_EQ(weightsToEdit, weighted);
        EXPECT_EQ(quizzes.m_name, longName.left(30));
        EXPECT_EQ(quizzes.m_autoWidth, 1);
        EXPECT_EQ(tests.m_autoWidth, 0);
        EXPECT_EQ(tests.m_cellWidth, 12 * 8);
        EXPECT_EQ(tests.m_excluded, 1);
        EXPECT_EQ(tests.m_weight, 0);
        EXPECT_TRUE(doc->IsModified());
        // The latch was cleared and the grades calculated again with the exclusion.
        EXPECT_EQ(doc->SubjectInFront()->m_gradesUpToDate, 1);
        EXPECT_EQ(doc->SubjectInFront()->Category(0)->Cell(0, weighted ? 4 : 6)->m_greyed, 1);

        // The same exclusions again: nothing for the weights dialog.
        ASSERT_TRUE(editor.ChangeCategoryInfo(*doc->SubjectInFront(), editor.CategoryInfoRows(*doc->SubjectInFront()), weightsToEdit));
        EXPECT_FALSE(weightsToEdit);
        EXPECT_EQ(tests.m_cellWidth, 12 * 8);

        // Without character widths a width in characters keeps the width.
        doc->m_charWidths = {};
        ASSERT_TRUE(editor.ChangeCategoryInfo(*doc->SubjectInFront(), 
            {{QStringLiteral("Quizzes"), QStringLiteral("7"), false}, {QStringLiteral("Tests"), QStringLiteral("3"), true}},
            weightsToEdit));
        EXPECT_EQ(tests.m_cellWidth, 12 * 8);
        EXPECT_EQ(quizzes.m_autoWidth, 0);
    }
}

// Subject names and the student column take what their dialogs allow and refuse the rest.
TEST(StructureEdit, SubjectNamesAndTheStudentColumn)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Categories(1).Build();
    StructureEditor editor(*doc);
    EXPECT_FALSE(editor.ChangeSubjectNames({QStringLiteral("A"), QStringLiteral("B")}));
    ASSERT_TRUE(editor.ChangeSubjectNames({QStringLiteral("Earth and Space Science")}));
    EXPECT_EQ(doc->m_subjects[0]->m_name, QStringLiteral("Earth and Spac"));
    EXPECT_EQ(doc->m_rebuildPanes, 1);

    struct Case {
        int limit;
        int width;
        bool applies;
        int widthAfter;
    };
    for (const Case& c : {Case{20, 180, true, 180}, Case{35, 300, true, 250}, Case{2, 100, false, 250},
             Case{36, 100, false, 250}, Case{10, 9, false, 250}}) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.width);
        EXPECT_EQ(editor.ChangeStudentColumn(c.limit, c.width), c.applies);
        EXPECT_EQ(doc->m_view.nameColumnWidth, c.widthAfter);
        if (c.applies) {
            EXPECT_EQ(doc->m_info.nameMaxChars, c.limit);
        }
    }
}
