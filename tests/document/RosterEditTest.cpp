#include "document/CGDoc.h"
#include "document/RosterEditor.h"
#include "document/RosterSorter.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "net/web/BackgroundWebPost.h"
#include "net/web/CWebPost.h"
#include "net/web/WebDeletes.h"
#include "net/web/WebSession.h"
#include "records/CGBAttendanceCategory.h"
#include "records/CGBSeatArrangement.h"
#include "records/CGBSeatPosition.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QSemaphore>

#include <map>

namespace {

// A class of two subjects, each with its summary and two categories, an attendance month
// whose cells the panes have not made, and a saved seating arrangement that seats every
// student at the seat index of its row reversed.
std::unique_ptr<CGDoc> TwoSubjectClass(int students)
{
    auto doc = ClassBuilder().Students(students).Categories(2).Assignments(3).Variant(7).Build();
    auto other = ClassBuilder().Students(students).Categories(2).Assignments(2).Variant(9).Build();
    auto second = std::move(other->m_subjects.front());
    second->m_name = QStringLiteral("Second");
    for (auto& category : second->m_categories)
        category->SetDocument(doc.get());
    doc->m_subjects.push_back(std::move(second));
    doc->m_subjectCount = 2;
    for (CGBSubject* subject : {doc->m_subjects[0].get(), doc->m_subjects[1].get()}) {
        doc->ShowSubject(*subject);
        doc->InvalidateGrades();
        doc->CalculateGrades(false);
    }
    doc->ShowSubject(*doc->m_subjects[0]);

    auto month = std::make_unique<CGBAttendanceCategory>();
    month->m_name = QStringLiteral("March");
    month->m_columnCount = 4;
    month->m_rowCount = std::int16_t(students);
    doc->m_attendanceMonths.push_back(std::move(month));

    auto arrangement = std::make_unique<CGBSeatArrangement>();
    arrangement->m_name = QStringLiteral("Saved");
    for (int row = 0; row < students; ++row) {
        auto position = std::make_unique<CGBSeatPosition>();
        position->m_seatIndex = std::uint16_t(students - 1 - row);
        position->m_studentNumber = std::uint16_t(row + 1);
        arrangement->m_positions.push_back(std::move(position));
    }
    doc->m_seatArrangements.push_back(std::move(arrangement));
    doc->SetModified(false, false);
    return doc;
}

// Everything that must stay with a student, keyed by the student's name: the score rows of
// every category of every subject and the seat index the saved arrangement gives them.
struct StudentPrint {
    std::vector<QString> rows;
    int seatIndex = -1;
    bool operator==(const StudentPrint&) const = default;
};

std::map<QString, StudentPrint> Prints(const CGDoc& doc)
{
    std::map<QString, StudentPrint> prints;
    for (std::size_t row = 0; row < doc.m_students.size(); ++row) {
        StudentPrint& print = prints[doc.m_students[row]->GetName()];
        for (const auto& subject : doc.m_subjects) {
            for (int k = 1; k <= subject->m_categoryCount; ++k)
                print.rows.push_back(subject->Category(k)->GetRowText(int(row)));
        }
        for (const auto& position : doc.m_seatArrangements.front()->m_positions) {
            if (position->m_studentNumber == row + 1)
                print.seatIndex = position->m_seatIndex;
        }
    }
    return prints;
}

// Every list that follows the roster holds one row per student, and seats are rows.
void ExpectRowsInStep(const CGDoc& doc)
{
    const auto count = doc.m_students.size();
    ASSERT_EQ(std::size_t(doc.m_studentCount), count);
    for (const auto& subject : doc.m_subjects) {
        for (const auto& category : subject->m_categories) {
            SCOPED_TRACE(category->m_name.toStdString());
            EXPECT_EQ(std::size_t(category->m_rowCount), count);
            EXPECT_EQ(category->m_cells.size(), count * std::size_t(category->m_columnCount));
        }
    }
    for (const auto& month : doc.m_attendanceMonths)
        EXPECT_EQ(std::size_t(month->m_rowCount), count);
    for (std::size_t row = 0; row < count; ++row)
        EXPECT_EQ(doc.m_students[row]->m_seat, int(row + 1));
}

void Name(CGDoc& doc, int row, const QString& name, const QString& id = {})
{
    doc.m_students[std::size_t(row)]->SetName(name);
    doc.m_students[std::size_t(row)]->SetIdNumber(id);
}

struct RecordingWeb : CWebPost {
    STATUS_TYPE DeleteStudentClass(const STUDENT_CLASS_TYPE& enrolment) override
    {
        deleted.push_back(enrolment);
        return {7, QStringLiteral("refused")};
    }
    std::vector<STUDENT_CLASS_TYPE> deleted;
};

} // namespace

// Inserting and deleting rows keeps every category, both summaries and the attendance
// month at one row per student, each student's scores and saved seat with the student.
TEST(RosterEdit, InsertAndDeleteKeepEveryListAndSeatInStep)
{
    struct Case {
        const char* what;
        bool insert;
        int row;
        int count;
    };
    const Case cases[] = {
        {"three above row 4", true, 4, 3},
        {"one at the front", true, 0, 1},
        {"two at the end", true, 6, 2},
        {"delete the first", false, 0, 1},
        {"delete row 3", false, 3, 1},
        {"delete the last", false, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnvironment env;
        auto doc = TwoSubjectClass(6);
        const auto before = Prints(*doc);
        const QString removed = c.insert ? QString() : doc->m_students[std::size_t(c.row)]->GetName();
        RosterEditor editor(*doc);
        CGBSubject& shown = *doc->SubjectInFront();
        ASSERT_TRUE(c.insert ? editor.InsertStudents(c.row, c.count, shown) : editor.DeleteStudent(c.row, {}, shown));

        ExpectRowsInStep(*doc);
        EXPECT_EQ(doc->m_students.size(), std::size_t(c.insert ? 6 + c.count : 5));
        EXPECT_TRUE(doc->IsModified());
        auto after = Prints(*doc);
        if (c.insert) {
            for (int i = 0; i < c.count; ++i)
                EXPECT_TRUE(doc->m_students[std::size_t(c.row + i)]->GetName().isEmpty());
            after.erase(QString());
        }
        auto expected = before;
        if (!c.insert)
            expected.erase(removed);
        EXPECT_EQ(after, expected);
    }
}

// Deleting asks about the web copy; the service is told only on Yes, and its refusal does
// not stop the local delete. The saved seat of the deleted student is left empty.
TEST(RosterEdit, DeleteAsksAboutTheWebAndGoesOnWhateverItAnswers)
{
    for (const Prompt::Answer answer : {Prompt::Answer::Yes, Prompt::Answer::No}) {
        TestEnvironment env;
        WebSession session;
        session.webId = QStringLiteral("teacher@school");
        auto doc = TwoSubjectClass(3);
        doc->m_info.webClassKey = QStringLiteral("KEY1");
        Name(*doc, 1, QStringLiteral("Adams, Bo"), QStringLiteral("S-77"));
        env.prompt().QueueAnswer(answer);
        RecordingWeb web;

        ASSERT_TRUE(
            RosterEditor(*doc).DeleteStudent(1, WebDeletes::StudentDeleter(*doc, web, session), *doc->SubjectInFront()));
        ASSERT_EQ(env.prompt().Messages().size(), 1u);
        EXPECT_EQ(env.prompt().Messages()[0].text,
            QStringLiteral("Do you wish to delete all web information uploaded for Bo Adams?"));
        EXPECT_EQ(doc->m_students.size(), 2u);
        ASSERT_EQ(web.deleted.size(), answer == Prompt::Answer::Yes ? 1u : 0u);
        if (!web.deleted.empty()) {
            EXPECT_EQ(web.deleted[0].m_studentWebId, QStringLiteral("S-77"));
            EXPECT_EQ(web.deleted[0].m_studentName, QStringLiteral("Bo Adams"));
            EXPECT_EQ(web.deleted[0].m_teacherWebId, QStringLiteral("teacher@school"));
            EXPECT_EQ(web.deleted[0].m_classKey, QStringLiteral("KEY1"));
        }
        const auto& positions = doc->m_seatArrangements.front()->m_positions;
        EXPECT_EQ(positions[1]->m_studentNumber, 0);
        EXPECT_EQ(positions[2]->m_studentNumber, 2);
    }
}

// A category whose cells are not one row per student cannot take a roster edit: the
// teacher is told and nothing at all changes.
TEST(RosterEdit, AnEditThatCannotApplySaysSoAndChangesNothing)
{
    TestEnvironment env;
    auto doc = TwoSubjectClass(4);
    doc->m_subjects[1]->Category(2)->m_cells.pop_back();
    const auto before = Prints(*doc);
    RosterEditor editor(*doc);
    CGBSubject& shown = *doc->SubjectInFront();
    EXPECT_FALSE(editor.InsertStudents(1, 2, shown));
    EXPECT_FALSE(editor.DeleteStudent(1, {}, shown));
    EXPECT_FALSE(RosterSorter(*doc).SortAll(RosterSorter::Key::Name, shown));
    EXPECT_EQ(env.prompt().Messages().size(), 3u);
    EXPECT_EQ(doc->m_students.size(), 4u);
    EXPECT_EQ(Prints(*doc), before);
    EXPECT_FALSE(doc->IsModified());
}

// Archive and Restore mark the name but leave the class unmodified; Add Students offers
// only the first empty row.
TEST(RosterEdit, ArchiveRestoreAndTheEmptyRowOffer)
{
    TestEnvironment env;
    auto doc = TwoSubjectClass(5);
    RosterEditor editor(*doc);
    ASSERT_TRUE(editor.SetArchived(2, true));
    EXPECT_TRUE(doc->m_students[2]->GetName().startsWith(QLatin1Char('@')));
    ASSERT_TRUE(editor.SetArchived(2, false));
    EXPECT_FALSE(doc->m_students[2]->GetName().startsWith(QLatin1Char('@')));
    EXPECT_FALSE(editor.SetArchived(9, true));
    EXPECT_FALSE(doc->IsModified());

    Name(*doc, 1, QString());
    Name(*doc, 4, QString());
    EXPECT_EQ(editor.CountNamedStudents(), 3);
    EXPECT_EQ(editor.OfferEmptyRow(), 1);
    env.prompt().QueueAnswer(Prompt::Answer::No);
    EXPECT_EQ(editor.OfferEmptyRow(), -1);
    EXPECT_EQ(env.prompt().Messages().size(), 2u);
}

// Sorting: the order each key gives, the whole list or a range, with every score row and
// saved seat following its student; the sorts that find nothing to do change nothing.
TEST(RosterSort, OrdersByKeyAndEverythingFollowsItsStudent)
{
    struct Case {
        const char* what;
        RosterSorter::Key key;
        std::vector<QString> names;
        std::vector<QString> ids;
        int first;
        int last;
        std::vector<QString> expected; // names after; empty when nothing is sorted
    };
    const QString none;
    const Case cases[] = {
        {"names ignore case, empty last", RosterSorter::Key::Name,
            {"smith, Ann", "Adams, Bo", none, "SMITH, al", "Cole, Di"}, {}, 0, 5,
            {"Adams, Bo", "Cole, Di", "SMITH, al", "smith, Ann", none}},
        {"IDs by value, non-numeric last", RosterSorter::Key::Id, {"A", "B", "C", "D", "E"},
            {"30", "abc", "7", "12", "0"}, 0, 5, {"C", "D", "A", "B", "E"}},
        {"first ID not numeric: nothing", RosterSorter::Key::Id, {"A", "B", "C", "D", "E"},
            {"abc", "30", "7", "12", "5"}, 0, 5, {}},
        {"a range keeps the rows outside", RosterSorter::Key::Name, {"E", "D", "C", "B", "A"}, {}, 1, 4,
            {"E", "B", "C", "D", "A"}},
        {"no names: nothing", RosterSorter::Key::Name, {none, none, none, none, none}, {}, 0, 5, {}},
        {"already in order: nothing", RosterSorter::Key::Name, {"A", "B", "C", none, none}, {}, 0, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnvironment env;
        auto doc = TwoSubjectClass(5);
        for (int row = 0; row < 5; ++row)
            Name(*doc, row, c.names[std::size_t(row)], c.ids.empty() ? QString() : c.ids[std::size_t(row)]);
        doc->SetModified(false, false);
        const auto before = Prints(*doc);

        const bool sorted = RosterSorter(*doc).Sort(c.key, c.first, c.last, *doc->SubjectInFront());
        EXPECT_EQ(sorted, !c.expected.empty());
        EXPECT_EQ(doc->IsModified(), sorted);
        std::vector<QString> names;
        for (const auto& student : doc->m_students)
            names.push_back(student->GetName());
        EXPECT_EQ(names, c.expected.empty() ? c.names : c.expected);
        ExpectRowsInStep(*doc);
        if (c.names[0] != none) { // unnamed students cannot be told apart by name
            EXPECT_EQ(Prints(*doc), before);
        }
    }
}

// The rank sort puts the best overall result first, in a total-points, a weighted and a
// standards-based class alike, each read from its own summary column.
TEST(RosterSort, RankFollowsTheOverallResultOfEachGradingSystem)
{
    struct Case {
        const char* what;
        std::vector<int> weights;
        bool standards;
    };
    const Case cases[] = {{"total points", {}, false}, {"weighted", {50, 50}, false}, {"standards", {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnvironment env;
        ClassBuilder builder;
        builder.Students(4).Categories(2).Assignments(1).NoScores();
        if (!c.weights.empty())
            builder.Weighted(c.weights);
        const char* scores[] = {"3", "9", "", "6"};
        for (int row = 0; row < 4; ++row) {
            builder.Score(1, row, 0, QString::fromLatin1(scores[row]));
            builder.Score(2, row, 0, QString::fromLatin1(scores[row]));
        }
        auto doc = builder.Build();
        doc->m_standardsBased = c.standards;
        ASSERT_TRUE(RosterSorter(*doc).SortAll(RosterSorter::Key::Rank, *doc->SubjectInFront()));
        std::vector<QString> names;
        for (const auto& student : doc->m_students)
            names.push_back(student->GetName().left(10));
        const std::vector<QString> expected = {"Student002", "Student004", "Student001", "Student003"};
        EXPECT_EQ(names, expected);
        EXPECT_EQ(doc->SubjectInFront()->Category(1)->Cell(0, 0)->m_text, QStringLiteral("9"));
    }
}

// The web delete runs beside the local one: a service that has not answered yet, or
// answers with a failure, neither holds up nor undoes the delete.
TEST(RosterEdit, DeleteNeverWaitsForTheWebService)
{
    TestEnvironment env;
    struct SlowWeb : CWebPost {
        QSemaphore* answer;
        QSemaphore* asked;
        STATUS_TYPE DeleteStudentClass(const STUDENT_CLASS_TYPE& enrolment) override
        {
            EXPECT_EQ(enrolment.m_studentName, QStringLiteral("Ann Bell"));
            asked->release();
            answer->acquire();
            return {503, QStringLiteral("service unavailable")};
        }
    };
    QSemaphore answer;
    QSemaphore asked;
    BackgroundWebPost web([&] {
        auto slow = std::make_unique<SlowWeb>();
        slow->answer = &answer;
        slow->asked = &asked;
        return slow;
    });
    auto doc = ClassBuilder().Students(3).Categories(1).Build();
    doc->m_students[1]->SetName(QStringLiteral("Bell, Ann"));
    env.prompt().QueueAnswer(Prompt::Answer::Yes);
    const WebSession session;
    ASSERT_TRUE(
        RosterEditor(*doc).DeleteStudent(1, WebDeletes::StudentDeleter(*doc, web, session), *doc->SubjectInFront()));
    EXPECT_EQ(doc->m_studentCount, 2); // done while the service has not answered
    EXPECT_TRUE(asked.tryAcquire(1, 5000));
    answer.release();
    BackgroundWebPost::WaitForDone();
    EXPECT_EQ(doc->m_studentCount, 2);
}
