#include "document/CGDoc.h"
#include "document/RosterEditor.h"
#include "document/RosterSorter.h"
#include "document/StructureEditor.h"
#include "document/StudentTransfer.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "setup/GradingScaleEdit.h"
#include "setup/ScriptedSetupPages.h"
#include "setup/SubjectAdder.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A class of three students and two subjects, "First" and "Second", each of two categories
// of two assignments. By their one score the students rank 1, 2, 0 in "First" and 2, 0, 1
// in "Second".
std::unique_ptr<CGDoc> FirstAndSecond(int front)
{
    const auto build = [](const char* scores) {
        ClassBuilder builder;
        builder.Students(3).Categories(2).Assignments(2).NoScores();
        for (int row = 0; row < 3; ++row)
            builder.Score(1, row, 0, QString(QLatin1Char(scores[row])));
        return builder.Build();
    };
    auto doc = build("396");
    auto other = build("639");
    doc->m_subjects.front()->m_name = QStringLiteral("First");
    auto second = std::move(other->m_subjects.front());
    second->m_name = QStringLiteral("Second");
    second->SetDocument(doc.get());
    doc->m_subjects.push_back(std::move(second));
    doc->m_subjectCount = 2;
    doc->ShowSubject(*doc->m_subjects[std::size_t(front)]);
    doc->InvalidateGrades();
    doc->SetModified(false, false);
    return doc;
}

// What the edits of a subject's shape change: its categories' names, columns and headers
// (the IDs and maxima) and its letter scale; not the score rows, which follow the students.
QStringList SubjectShape(const CGBSubject& subject)
{
    QStringList shape;
    for (int k = 1; k <= subject.m_categoryCount; ++k) {
        const CGBCategory& category = *subject.Category(k);
        shape << category.m_name << QString::number(category.m_columnCount);
        for (const auto& cell : category.m_headerCells)
            shape << cell->m_text;
    }
    for (const auto& entry : subject.m_gradeScale)
        shape << entry->m_letter << QString::number(entry->m_minPercent);
    return shape;
}

QStringList RowNames(const CGDoc& doc)
{
    QStringList names;
    for (const auto& student : doc.m_students)
        names << student->GetName().left(10);
    return names;
}

} // namespace

// Each operation works on the subject its caller hands in, here the one not in front: the
// subject in front keeps its shape and, where the operation calculates grades, is left to
// be calculated when it is next needed. After each change of the subjects the class shows
// one of its own: the same subject while it stays, the first when the one in front went.
TEST(SubjectInFront, OperationsWorkOnTheSubjectHandedInAndTheFrontStaysOneOfTheClass)
{
    using Check = std::function<bool(const CGDoc&, const CGBSubject& handed)>;
    struct Case {
        const char* what;
        int front; // the subject in front before: 0 "First", 1 "Second"; the other is handed in
        std::function<bool(CGDoc&, CGBSubject& handed, ScriptedSetupPages&)> run;
        bool done;
        Check changed; // what the operation did to the subject handed in (or the class)
        bool calculates; // the handed subject's grades alone are calculated afresh
        const char* frontAfter;
    };
    const auto columns = [](int n) {
        return Check([n](const CGDoc&, const CGBSubject& s) { return s.Category(1)->m_columnCount == n; });
    };
    const auto categories = [](int n) {
        return Check([n](const CGDoc&, const CGBSubject& s) { return s.m_categoryCount == n; });
    };
    const auto students = [](int n) {
        return Check([n](const CGDoc& doc, const CGBSubject&) { return doc.m_studentCount == n; });
    };
    const Check nothing = [](const CGDoc&, const CGBSubject&) { return true; };
    const Case cases[] = {
        {"add assignments", 0,
            [](CGDoc& doc, CGBSubject& s, ScriptedSetupPages&) { return StructureEditor(doc).AddAssignments(s, {1, 2, true}, 0); },
            true, columns(4), true, "First"},
        {"delete assignments", 1,
            [](CGDoc& doc, CGBSubject& s, ScriptedSetupPages&) { return StructureEditor(doc).DeleteAssignments(s, {1, 1, true}, 0); },
            true, columns(1), true, "Second"},
        {"add a category", 0,
            [](CGDoc& doc, CGBSubject& s, ScriptedSetupPages&) { return StructureEditor(doc).AddCategory(s, QStringLiteral("Labs"), 3); },
            true, categories(3), true, "First"},
        {"delete a category", 0,
            [](CGDoc& doc, CGBSubject& s, ScriptedSetupPages&) { return StructureEditor(doc).DeleteCategory(s, 1); },
            true, categories(1), true, "First"},
        {"rename a category", 0,
            [](CGDoc& doc, CGBSubject& s, ScriptedSetupPages&) {
                StructureEditor editor(doc);
                std::vector<CategoryInfoRow> rows = editor.CategoryInfoRows(s);
                rows.at(1).name = QStringLiteral("Renamed");
                bool weightsToEdit = false;
                return editor.ChangeCategoryInfo(s, rows, weightsToEdit);
            },
            // A name is no part of the grades: they are not calculated again.
            true, [](const CGDoc&, const CGBSubject& s) { return s.Category(2)->m_name == QStringLiteral("Renamed"); },
            false, "First"},
        {"edit the letter scale", 0,
            [](CGDoc& doc, CGBSubject& s, ScriptedSetupPages&) {
                ScaleForm form = GradingScaleEdit::Form(doc, s);
                if (form.title != s.m_name)
                    return false;
                form.entries.at(0).minimum = QStringLiteral("99");
                return GradingScaleEdit::Apply(doc, s, &form);
            },
            true, [](const CGDoc&, const CGBSubject& s) { return s.m_gradeScale.front()->m_minPercent == 99.0f; },
            true, "First"},
        {"sort by rank", 0,
            [](CGDoc& doc, CGBSubject& s, ScriptedSetupPages&) { return RosterSorter(doc).SortAll(RosterSorter::Key::Rank, s); },
            true,
            [](const CGDoc& doc, const CGBSubject&) {
                return RowNames(doc) == QStringList{QStringLiteral("Student003"), QStringLiteral("Student001"),
                    QStringLiteral("Student002")};
            },
            false, "First"},
        {"insert a student", 0,
            [](CGDoc& doc, CGBSubject& s, ScriptedSetupPages&) { return RosterEditor(doc).InsertStudents(1, 1, s); }, true,
            students(4), true, "First"},
        {"delete a student", 1,
            [](CGDoc& doc, CGBSubject& s, ScriptedSetupPages&) { return RosterEditor(doc).DeleteStudent(1, {}, s); }, true,
            students(2), true, "Second"},
        {"transfer a student in", 0,
            [](CGDoc& doc, CGBSubject& s, ScriptedSetupPages&) {
                const QString text = StudentTransfer(doc).StudentsOut(2, 1, StudentTransfer::InformationOnly);
                return StudentTransfer(doc).StudentsIn(text, 0, s);
            },
            true, [](const CGDoc& doc, const CGBSubject&) { return doc.m_students[0]->GetName() == doc.m_students[2]->GetName(); },
            true, "First"},
        // Changes of the subjects.
        {"delete the subject in front", 0,
            [](CGDoc& doc, CGBSubject&, ScriptedSetupPages&) { return StructureEditor(doc).DeleteSubject(0); }, true, nothing,
            false, "Second"},
        {"delete a subject before the one in front", 1,
            [](CGDoc& doc, CGBSubject&, ScriptedSetupPages&) { return StructureEditor(doc).DeleteSubject(0); }, true, nothing,
            false, "Second"},
        {"a cancelled Add Subject", 1,
            [](CGDoc& doc, CGBSubject&, ScriptedSetupPages& pages) {
                pages.letterScale.push_back(Cancel<ScaleForm>());
                return SubjectAdder(doc, pages).Add({QStringLiteral("Art"), QStringLiteral("1"), false}, *doc.SubjectInFront());
            },
            false, [](const CGDoc& doc, const CGBSubject&) { return doc.m_subjects.size() == 2; }, false, "Second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnvironment env;
        ScriptedSetupPages pages;
        auto doc = FirstAndSecond(c.front);
        CGBSubject& front = *doc->m_subjects[std::size_t(c.front)];
        CGBSubject& handed = *doc->m_subjects[std::size_t(1 - c.front)];
        const QStringList frontShape = SubjectShape(front);

        EXPECT_EQ(c.run(*doc, handed, pages), c.done);

        const auto& subjects = doc->m_subjects;
        const auto shown = std::find_if(subjects.begin(), subjects.end(),
            [&](const CGBSubject* subject) { return subject == doc->SubjectInFront(); });
        ASSERT_NE(shown, subjects.end()) << "the class shows a subject it does not hold";
        EXPECT_EQ(doc->SubjectInFront()->m_name, QString::fromLatin1(c.frontAfter));
        const bool frontStays = std::any_of(
            subjects.begin(), subjects.end(), [&](const CGBSubject* subject) { return subject == &front; });
        if (!frontStays)
            continue;
        EXPECT_EQ(SubjectShape(front), frontShape);
        EXPECT_TRUE(c.changed(*doc, handed));
        if (c.calculates) {
            EXPECT_EQ(handed.m_gradesUpToDate, 1);
            EXPECT_EQ(front.m_gradesUpToDate, 0);
        }
    }
}
