#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "MarklowToolFixture.h"
#include "platform/AppState.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The width of "Y" in the grid font of a window on a wide screen, which the tool counts
// widths in.
constexpr int kToolCharWidth = 9;

QString WriteOps(const QString& path, const char* json)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    return path;
}

} // namespace

// The roster commands run from a list and the class is saved; each student's score row
// follows the student through a sort.
TEST_F(MarklowToolTest, EditRunsRosterCommandsAndSaves)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    CGDoc original{AppState::Global()};
    ASSERT_TRUE(original.OnOpenDocument(in));
    const QString lastName = original.m_students[4]->GetName();
    const QString lastRow = original.m_subjects[0]->Category(1)->GetRowText(4);
    const QString ops = WriteOps(Path(QStringLiteral("ops.json")), R"([
        {"command": "ID_CLASS_ADD_STUDENTS", "count": 2, "position": "above", "row": 2,
         "students": [{"name": "Zed, Amy", "id": "9"}, {"name": "Aaron, Bo"}]},
        {"command": "ID_CLASS_DELETE_STUDENT", "row": 1},
        {"command": "ID_CLASS_ARCHIVE_STUDENT", "row": 1},
        {"command": "ID_CLASS_SORT_BY_NAME_ALL"}
    ])");
    const Run run = Tool({QStringLiteral("edit"), in, ops, Path(QStringLiteral("out.mkb")), QStringLiteral("--answers"),
        QStringLiteral("no")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(run.err.contains("Do you wish to delete all web information uploaded for")) << run.err.constData();
    EXPECT_TRUE(run.err.contains("[No]"));

    CGDoc edited{AppState::Global()};
    ASSERT_TRUE(edited.OnOpenDocument(Path(QStringLiteral("out.mkb"))));
    ASSERT_EQ(edited.m_students.size(), 6u);
    EXPECT_EQ(edited.m_students[0]->GetName(), QStringLiteral("@Zed, Amy")); // archived, "@" sorts first
    EXPECT_EQ(edited.m_students[1]->GetName(), QStringLiteral("Aaron, Bo"));
    for (std::size_t row = 0; row < edited.m_students.size(); ++row) {
        EXPECT_EQ(edited.m_students[row]->m_seat, int(row + 1));
        if (edited.m_students[row]->GetName() == lastName) {
            EXPECT_EQ(edited.m_subjects[0]->Category(1)->GetRowText(int(row)), lastRow);
        }
    }
}

// A list that names an unknown command, a row outside the class or is not JSON fails
// before anything is written; a bad --answers is a usage error.
TEST_F(MarklowToolTest, EditRefusesWhatDoesNotFit)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    struct Case {
        const char* json;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"command": "ID_NOT_A_COMMAND"}])", 1, "operation 1: unknown command"},
        {R"([{"command": "ID_CLASS_ARCHIVE_STUDENT", "row": 2}, {"command": "ID_CLASS_DELETE_STUDENT", "row": 6}])", 1,
            "operation 2: no student at row 6"},
        {R"([{"command": "ID_CLASS_SORT_BY_NAME_SELECTION", "first": 2, "last": 6}])", 1,
            "operation 1: the class has no rows 2 to 6"},
        {R"([{"command": "ID_CLASS_SORT_BY_NAME_SELECTION", "first": 1, "last": 2147483647}])", 1,
            "operation 1: the class has no rows 1 to 2147483647"},
        {R"({"command": "ID_CLASS_SORT_BY_ID_ALL"})", 1, "not a JSON array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const QString out = Path(QStringLiteral("out.mkb"));
        const Run run = Tool({QStringLiteral("edit"), in, WriteOps(Path(QStringLiteral("ops.json")), c.json), out});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.constData();
        EXPECT_FALSE(QFile::exists(out));
    }
    const Run usage = Tool({QStringLiteral("edit"), in, Path(QStringLiteral("ops.json")), Path(QStringLiteral("x.mkb")),
        QStringLiteral("--answers"), QStringLiteral("maybe")});
    EXPECT_EQ(usage.exitCode, 2);
    const Run help = Tool({QStringLiteral("help"), QStringLiteral("edit")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("ID_CLASS_SORT_BY_RANK_ALL"));
}

// Structure edits from the list; an edit the program refuses with a message stops there
// (exit 3) without writing the class.
TEST_F(MarklowToolTest, EditChangesTheClassStructureAndStopsAtARefusal)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    CGDoc original{AppState::Global()};
    ASSERT_TRUE(original.OnOpenDocument(in));
    const CGBSubject& before = *original.m_subjects[0];
    const QString ops = WriteOps(Path(QStringLiteral("ops.json")), R"([
        {"command": "ID_CLASS_ADD_ASSIGNMENTS", "category": 1, "count": 2, "position": "end"},
        {"command": "ID_CLASS_DELETE_ASSIGNMENTS", "category": 2, "count": 1, "position": "selection", "column": 1},
        {"command": "ID_CLASS_ADD_CATEGORY", "name": "Labs", "assignments": 3, "weights": [20, 20, 60]}
    ])");
    const Run run = Tool({QStringLiteral("edit"), in, ops, Path(QStringLiteral("out.mkb"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    CGDoc edited{AppState::Global()};
    ASSERT_TRUE(edited.OnOpenDocument(Path(QStringLiteral("out.mkb"))));
    const CGBSubject& after = *edited.m_subjects[0];
    ASSERT_EQ(after.m_categoryCount, before.m_categoryCount + 1);
    EXPECT_EQ(after.Category(1)->m_columnCount, before.Category(1)->m_columnCount + 2);
    EXPECT_EQ(after.Category(2)->m_columnCount, before.Category(2)->m_columnCount - 1);
    EXPECT_EQ(after.Category(3)->m_name, QStringLiteral("Labs"));
    EXPECT_EQ(after.Category(3)->m_cellWidth, 5 * kToolCharWidth); // 5 characters, not 0
    EXPECT_EQ(after.Category(0)->m_columnCount,
        CGBSubject::SummaryColumns(after.m_categoryCount, edited.m_standardsBased, after.m_weighted));

    const QString out = Path(QStringLiteral("refused.mkb"));
    const Run refused = Tool({QStringLiteral("edit"), in,
        WriteOps(Path(QStringLiteral("bad.json")),
            R"([{"command": "ID_CLASS_DELETE_ASSIGNMENTS", "category": 1, "position": "selection"}])"),
        out});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_TRUE(refused.err.contains("Select the first assignment to remove.")) << refused.err.constData();
    EXPECT_FALSE(QFile::exists(out));
}

// Without a window the tool counts a width typed in characters in the grid font of a window
// on a wide screen ("Y" 9 pixels wide), as the program counts it in its own grid font, instead
// of leaving the width as it was; its help gives the count it uses.
TEST_F(MarklowToolTest, EditCountsCellWidthsInCharactersOfTheGridFont)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const QString ops = WriteOps(Path(QStringLiteral("ops.json")), R"([{"command": "ID_CLASS_CHANGE_CATEGORY_INFO",
        "categories": [{"name": "Quizzes", "width": "7"}, {"name": "Tests", "width": "0"}]}])");
    const Run run = Tool({QStringLiteral("edit"), in, ops, Path(QStringLiteral("out.mkb"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    CGDoc edited{AppState::Global()};
    ASSERT_TRUE(edited.OnOpenDocument(Path(QStringLiteral("out.mkb"))));
    EXPECT_EQ(edited.m_subjects[0]->Category(1)->m_cellWidth, 7 * kToolCharWidth);
    EXPECT_EQ(edited.m_subjects[0]->Category(1)->m_autoWidth, 0);
    const Run help = Tool({QStringLiteral("help"), QStringLiteral("edit")});
    EXPECT_TRUE(help.out.contains(QStringLiteral("%1 pixels, the width of \"Y\"").arg(kToolCharWidth).toUtf8()))
        << help.out.constData();
}

// The information edits and a transfer text from the list: names, widths and exclusions of
// the categories, the subject's name and the student column are saved; a transfer text
// that is not whole stops at the program's message.
TEST_F(MarklowToolTest, EditChangesInformationAndTakesTransferTexts)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    CGDoc original{AppState::Global()};
    ASSERT_TRUE(original.OnOpenDocument(in));
    ASSERT_EQ(original.m_subjects[0]->m_categoryCount, 2);
    const QString ops = WriteOps(Path(QStringLiteral("ops.json")), R"([
        {"command": "ID_CLASS_CHANGE_CATEGORY_INFO", "categories": [
            {"name": "Quizzes", "width": "0"}, {"name": "Tests", "width": "0", "excluded": true}]},
        {"command": "ID_CLASS_CHANGE_SUBJECT_INFO", "names": ["Geometry"]},
        {"command": "ID_CLASS_CHANGE_STUDENT_COLUMN", "limit": 20, "width": 280},
        {"command": "ID_TRANSFER_ASSIGNMENT_IN", "category": 1, "column": 1,
         "text": "2\t9/4/24\tChapter 1 quiz\tQ1\t20\tOpen book\t"}
    ])");
    const Run run = Tool({QStringLiteral("edit"), in, ops, Path(QStringLiteral("out.mkb"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    CGDoc edited{AppState::Global()};
    ASSERT_TRUE(edited.OnOpenDocument(Path(QStringLiteral("out.mkb"))));
    const CGBSubject& subject = *edited.m_subjects[0];
    EXPECT_EQ(subject.m_name, QStringLiteral("Geometry"));
    EXPECT_EQ(subject.Category(1)->m_name, QStringLiteral("Quizzes"));
    EXPECT_EQ(subject.Category(2)->m_excluded, 1);
    EXPECT_EQ(edited.m_info.nameMaxChars, 20);
    EXPECT_EQ(edited.m_view.nameColumnWidth, 250);
    EXPECT_EQ(subject.Category(1)->HeaderCell(0, 0)->m_text, QStringLiteral("Q1"));
    EXPECT_EQ(subject.Category(1)->HeaderCell(1, 0)->m_text, QStringLiteral("20"));

    const QString out = Path(QStringLiteral("refused.mkb"));
    const Run refused = Tool({QStringLiteral("edit"), in,
        WriteOps(Path(QStringLiteral("bad.json")), R"([{"command": "ID_TRANSFER_STUDENT_IN", "row": 1, "text": "0\t2\t"}])"),
        out});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_TRUE(refused.err.contains("Unable to transfer students.")) << refused.err.constData();
    EXPECT_FALSE(QFile::exists(out));
}

// A number field of the wrong type, out of an int's range or 0 where counting starts at 1
// is a usage error naming the operation and the field, before the class is opened: it
// never falls back to a default (a "3" once deleted a column of category 1).
TEST_F(MarklowToolTest, EditRefusesNumbersThatAreNotWholeOrCountFromZero)
{
    const QString in = SavedClass(QStringLiteral("in.mkb"));
    const QString out = Path(QStringLiteral("out.mkb"));
    const std::pair<const char*, const char*> values[] = {{"\"3\"", "\"3\""}, {"2.5", "2.5"}, {"1e10", "10000000000"},
        {"null", "null"}, {"true", "true"}, {"[]", "[]"}, {"0", "0"}, {"-1", "-1"}};
    for (const auto& [value, written] : values) {
        SCOPED_TRACE(value);
        const QByteArray json = QByteArray(R"([{"command": "ID_CLASS_SORT_BY_NAME_ALL"},
            {"command": "ID_CLASS_DELETE_ASSIGNMENTS", "category": )") + value + R"(, "count": 1, "position": "end"}])";
        const Run run = Tool({QStringLiteral("edit"), in, WriteTestFile(QStringLiteral("ops.json"), json), out});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("operation 2: \"category\" must be a whole number from 1 to 2147483647, not " + QByteArray(written)))
            << run.err.constData();
        EXPECT_FALSE(QFile::exists(out));
    }
    struct Case {
        const char* json;
        const char* field;
    };
    for (const Case& c : {Case{R"([{"command": "ID_CLASS_DELETE_STUDENT", "row": 0}])", "operation 1: \"row\""},
             Case{R"([{"command": "ID_CLASS_DELETE_SUBJECT", "subject": 0}])", "operation 1: \"subject\""},
             Case{R"([{"command": "ID_CLASS_ADD_ASSIGNMENTS", "position": "selection", "column": 0}])", "\"column\""},
             Case{R"([{"command": "ID_CLASS_SORT_BY_ID_SELECTION", "first": 0, "last": 2}])", "\"first\""},
             Case{R"([{"command": "ID_CLASS_ADD_STUDENTS", "count": "2"}])", "\"count\""},
             Case{R"([{"command": "ID_CLASS_DELETE_CATEGORY", "category": 2, "weights": [50, "50"]}])", "\"weights\""}}) {
        const Run run = Tool({QStringLiteral("edit"), in, WriteTestFile(QStringLiteral("ops.json"), c.json), out});
        EXPECT_EQ(run.exitCode, 2) << c.json;
        EXPECT_TRUE(run.err.contains(c.field)) << run.err.constData();
        EXPECT_FALSE(QFile::exists(out));
    }
}

// Columns, subjects and rows count from 1 in every operation: column C is the first
// column added before and the first removed; subject 1 is the first subject.
TEST_F(MarklowToolTest, EditCountsColumnsSubjectsAndRowsFromOne)
{
    auto generated = ClassGenerator::Generate({.students = 3, .subjects = 2, .categories = 1, .assignments = 3});
    generated->m_subjects[0]->Category(1)->HeaderCell(0, 0)->SetText(QStringLiteral("first"));
    generated->m_subjects[0]->Category(1)->HeaderCell(0, 1)->SetText(QStringLiteral("second"));
    const QString in = Path(QStringLiteral("in.mkb"));
    ASSERT_TRUE(generated->DoSave(in));
    const QString secondSubject = generated->m_subjects[1]->m_name;

    const QString ops = WriteTestFile(QStringLiteral("ops.json"), R"([
        {"command": "ID_CLASS_ADD_ASSIGNMENTS", "category": 1, "count": 1, "position": "selection", "column": 2},
        {"command": "ID_CLASS_DELETE_ASSIGNMENTS", "category": 1, "count": 1, "position": "selection", "column": 1},
        {"command": "ID_CLASS_DELETE_SUBJECT", "subject": 2}
    ])");
    const Run run = Tool({QStringLiteral("edit"), in, ops, Path(QStringLiteral("out.mkb"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    CGDoc edited{AppState::Global()};
    ASSERT_TRUE(edited.OnOpenDocument(Path(QStringLiteral("out.mkb"))));
    ASSERT_EQ(edited.m_subjects.size(), 1u);
    EXPECT_NE(edited.m_subjects[0]->m_name, secondSubject);
    const CGBCategory& category = *edited.m_subjects[0]->Category(1);
    // Added before "second", then "first" removed: the new column leads.
    ASSERT_EQ(category.m_columnCount, 3);
    EXPECT_EQ(category.HeaderCell(0, 0)->m_text, QString());
    EXPECT_EQ(category.HeaderCell(0, 1)->m_text, QStringLiteral("second"));
}

// Deleting a category renumbers the later ones and their cells with them, as each cell
// stores its category's number in the class file.
TEST_F(MarklowToolTest, EditDeleteCategoryRenumbersTheLaterCategoriesCells)
{
    auto generated = ClassGenerator::Generate({.students = 3, .categories = 3, .assignments = 2});
    const QString in = Path(QStringLiteral("in.mkb"));
    ASSERT_TRUE(generated->DoSave(in));
    const Run run = Tool({QStringLiteral("edit"), in,
        WriteTestFile(QStringLiteral("ops.json"), R"([{"command": "ID_CLASS_DELETE_CATEGORY", "category": 1}])"),
        Path(QStringLiteral("out.mkb"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    CGDoc edited{AppState::Global()};
    ASSERT_TRUE(edited.OnOpenDocument(Path(QStringLiteral("out.mkb"))));
    const CGBSubject& subject = *edited.m_subjects[0];
    ASSERT_EQ(subject.m_categoryCount, 2);
    for (int k = 1; k <= 2; ++k) {
        const CGBCategory& category = *subject.Category(k);
        EXPECT_EQ(category.m_number, k + 1);
        for (const auto& cell : category.m_cells)
            EXPECT_EQ(cell->m_categoryNumber, k + 1) << k;
        for (const auto& cell : category.m_headerCells)
            EXPECT_EQ(cell->m_categoryNumber, k + 1) << k;
    }
}
