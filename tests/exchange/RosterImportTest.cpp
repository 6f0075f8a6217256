/*
 * Runs the name list, student info, partner roster and district imports against small classes
 * built in memory. An import plans first, asking its questions through the prompt, and gives a
 * false result when it refuses or is cancelled; PlanAndApply then carries a good plan out on the
 * class. Answers must be queued before the plan runs, in the order the questions come. The tests
 * then look at the rows, the messages shown and the modified mark.
 */
#include "exchange/ImportReader.h"
#include "exchange/ImportOptions.h"
#include "exchange/PartnerRosterImport.h"
#include "exchange/StudentInfoImport.h"
#include "exchange/StudentListImport.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "support/TestEnvironment.h"
#include "ImportClass.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every category of the class and the student list have the class's row count.
void ExpectRowsInStep(const CGDoc& doc)
{
    // Rows are counted in several places: the student list, the class's own count and each
    // category. An import that appends students has to raise them all by the same number.
    EXPECT_EQ(int(doc.m_students.size()), doc.m_studentCount);
    // The loop starts at 0 and includes m_categoryCount, because category 0 is the summary and the
    // real categories are numbered from 1.
    for (int k = 0; k <= doc.SubjectInFront()->m_categoryCount; ++k)
        EXPECT_EQ(doc.SubjectInFront()->Category(k)->m_rowCount, doc.m_studentCount) << k;
    // Seats count from 1 while rows count from 0, so an appended row 3 must have seat 4.
    for (int row = 0; row < doc.m_studentCount; ++row)
        EXPECT_EQ(Row(doc, row).m_seat, row + 1);
}

} // namespace

TEST(StudentNamesImportTest, FillsOnlyEmptyRowsAndSkipsBlankLines)
{
    TestEnvironment env;
    // Only rows 0 and 3 count as empty. Row 2 has no name, but its ID 77 is enough to keep a new
    // name out of it.
    auto doc = ImportClass({{"", ""}, {"Keep, Me", ""}, {"", "77"}, {"", ""}});
    // The quotes around the first name go, but the rest of its line stays part of the name, giving
    // "Smith, John,more". The blank line uses up no row, so Doe lands in the next empty one, row
    // 3.
    const ImportRecords lines = Lines("\"Smith, John\",more\r\n\r\nDoe, Jane\n");
    ASSERT_TRUE(PlanAndApply(*doc, [&](CGDoc& d) { return StudentListImport::Names(d, lines, {}); }));
    EXPECT_EQ(Row(*doc, 0).m_name, "Smith, John,more");
    EXPECT_EQ(Row(*doc, 1).m_name, "Keep, Me");
    EXPECT_EQ(Row(*doc, 2).m_name, "");
    EXPECT_EQ(Row(*doc, 3).m_name, "Doe, Jane");
    EXPECT_TRUE(doc->IsModified());
}

TEST(StudentNamesImportTest, ListLongerThanTheEmptyRowsChangesNothing)
{
    TestEnvironment env;
    auto doc = ImportClass({{"", ""}, {"Keep, Me", ""}, {"", ""}});
    // Four names meet two empty rows, so the message has to ask for 4 - 2 = 2 more students. This
    // import does not append rows itself.
    const ImportRecords lines = {{"A, One"}, {"B, Two"}, {"C, Three"}, {"D, Four"}};
    EXPECT_FALSE(StudentListImport::Names(*doc, lines, {}));
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].text,
        "This list contains more students than you have space for. Please add 2 students to your class.");
}

TEST(StudentInfoImportTest, ShuffledMixedCaseHeadingsReplaceByIdAndPlaceTheRest)
{
    TestEnvironment env;
    // One row for each way a line can be handled: row 0 can be matched by its ID, row 1 is named
    // and must be left alone, and row 2 is free for a new student.
    auto doc = ImportClass({{"Old, Name", "123"}, {"Named, NoId", ""}, {"", ""}});
    doc->m_students[0]->m_phone = "555-0100";
    doc->m_students[0]->m_address = "1 Old Road";
    // The headings differ in case, have spaces around them and end with a comma, yet only "grade"
    // is reported as unknown. The data lines are of unequal length: the first 123 line has an
    // empty phone and stops before the address, which must not wipe out the old values.
    const auto records = Csv(" Student_ID ,LAST_NAME,First_Name ,Phone_Number,grade,Address_City,\r\n"
                                         "123,Smith,John,,9\r\n"
                                         ",Doe,\"Jane, Q\",111\r\n"
                                         "123,Smythe,Jon\r\n"
                                         "\r\n"
                                         "456,Roe,Rich,222,8,Springfield\r\n");
    // The answers are used up in the order of the questions: first the headings, then each line
    // whose ID 123 is already in the class. Queuing them in another order would answer the wrong
    // question.
    env.prompt().QueueAnswer(Prompt::Answer::Ok);  // go on despite "grade"
    env.prompt().QueueAnswer(Prompt::Answer::Yes); // replace 123 with Smith, John
    env.prompt().QueueAnswer(Prompt::Answer::No);  // not with Smythe, Jon
    ASSERT_TRUE(PlanAndApply(*doc, [&](CGDoc& d) { return StudentInfoImport::Plan(d, records, {}); }));

    const auto& shown = env.prompt().Messages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].text.contains("recognize:\r\rgrade\r\r"));
    EXPECT_TRUE(shown[1].text.contains("student: \r\rOld, Name\r\r"));
    // The replaced student keeps what the line leaves empty.
    EXPECT_EQ(Row(*doc, 0).m_name, "Smith, John");
    EXPECT_EQ(Row(*doc, 0).m_phone, "555-0100");
    EXPECT_EQ(Row(*doc, 0).m_address, "1 Old Road");
    // A named row without an ID is never overwritten; an empty ID matches nobody.
    EXPECT_EQ(Row(*doc, 1).m_name, "Named, NoId");
    // The last name, a comma and the first name are joined as they stand, so the comma inside the
    // quoted "Jane, Q" stays in the name. Her line has no ID, so she takes the only empty row.
    EXPECT_EQ(Row(*doc, 2).m_name, "Doe, Jane, Q");
    EXPECT_EQ(Row(*doc, 2).m_phone, "111");
    // With row 2 taken by Doe, the unmatched ID 456 finds no empty row and is appended as a fourth
    // student.
    ASSERT_EQ(doc->m_studentCount, 4);
    EXPECT_EQ(Row(*doc, 3).m_name, "Roe, Rich");
    EXPECT_EQ(Row(*doc, 3).m_idNumber, "456");
    // The file has a city column but no street column. The street's line is still written, empty,
    // so the city stays on the second line of the address.
    EXPECT_EQ(Row(*doc, 3).m_address, "\r\nSpringfield\r\n");
    ExpectRowsInStep(*doc);
    EXPECT_TRUE(doc->IsModified());
}

TEST(StudentInfoImportTest, CancelAtUnknownHeadingsChangesNothing)
{
    TestEnvironment env;
    auto doc = ImportClass({{"", ""}});
    // The unknown heading "grade" brings up the same question that is answered with Ok in the test
    // above; Cancel must give no plan at all.
    env.prompt().QueueAnswer(Prompt::Answer::Cancel);
    EXPECT_FALSE(StudentInfoImport::Plan(*doc, Csv("last_name,grade\nSmith,9\n"), {}));
}

TEST(PartnerRosterImportTest, ReadsSectionsByColumnName)
{
    TestEnvironment env;
    auto doc = ImportClass({{"Kept, Student", "9"}, {"", ""}});
    // The text before the first marker line is passed over. The class columns stand in a different
    // order from the fields checked below, so they can only be found by their headings, and the
    // quoted section name keeps its comma.
    const auto records = Csv("exported today\r\n"
                                         "#Class Header\r\n"
                                         "Period,Section Name,Section_id,Grading Period\r\n"
                                         "3rd,\"Algebra, 1\",S-9,Fall\r\n"
                                         "#Student Header\r\n"
                                         "Student_id,Last,First,Parent Address Line 1,Parent Address Line 2\r\n"
                                         "41,Smith,John,1 Main St,Town\r\n"
                                         "42,Doe\r\n");
    ASSERT_TRUE(PlanAndApply(*doc, [&](CGDoc& d) { return PartnerRosterImport::Plan(d, records, {}); }));
    EXPECT_EQ(doc->m_info.className, "Algebra, 1");
    EXPECT_EQ(doc->m_info.sectionId, "S-9");
    EXPECT_EQ(doc->m_info.period, "3rd");
    EXPECT_EQ(doc->m_info.termName, "Fall");
    EXPECT_EQ(Row(*doc, 0).m_name, "Kept, Student");
    EXPECT_EQ(Row(*doc, 1).m_name, "Smith, John");
    EXPECT_EQ(Row(*doc, 1).m_address, "1 Main St\r\nTown\r\n");
    // The one empty row goes to Smith, so Doe is appended and the class grows from two students to
    // three.
    ASSERT_EQ(doc->m_studentCount, 3);
    // A short line leaves the columns it lacks empty.
    EXPECT_EQ(Row(*doc, 2).m_name, "Doe");
    EXPECT_EQ(Row(*doc, 2).m_idNumber, "42");
    EXPECT_EQ(Row(*doc, 2).m_address, "");
    ExpectRowsInStep(*doc);
}

TEST(PartnerRosterImportTest, BadFormatChangesNothing)
{
    // A complete class section, so that the entries built on it can fail only because of their
    // student part.
    const QByteArray classPart = "#Class Header\r\nSection Name,Period\r\nAlgebra,3rd\r\n";
    // Each entry breaks the format in one place: the class marker is absent, a student column is
    // unknown, a student line stops after its first field, the First column is absent, or there is
    // no student section.
    const QByteArray bad[] = {
        "Section Name,Period\r\nAlgebra,3rd\r\n#Student Header\r\nLast,First\r\nA,B\r\n",
        classPart + "#Student Header\r\nLast,First,Grade\r\nA,B,9\r\n",
        classPart + "#Student Header\r\nLast,First\r\nA,B\r\nOnlyName\r\n",
        classPart + "#Student Header\r\nLast\r\nA\r\n",
        classPart,
    };
    // Every entry gets its own environment and class, so the single message counted below belongs
    // to that entry alone.
    for (const QByteArray& bytes : bad) {
        TestEnvironment env;
        auto doc = ImportClass({{"", ""}});
        EXPECT_FALSE(PartnerRosterImport::Plan(*doc, Csv(bytes), {})) << bytes.toStdString();
        ASSERT_EQ(env.prompt().Messages().size(), 1u);
        EXPECT_EQ(env.prompt().Messages()[0].text, PartnerRosterImport::kNotFormatted);
    }
}

TEST(DistrictImportTest, ChosenClassesFillEmptyRowsThenAppend)
{
    TestEnvironment env;
    auto doc = ImportClass({{"Named, One", ""}, {"", ""}});
    QByteArray file;
    auto line = [&file](const QStringList& fields) { file += fields.join('\t').toLatin1() + "\r\n"; };
    // A line has 20 fields, and those left unset are written as empty ones between tabs, which
    // keeps the later fields at their places. As the checks below show, field 1 is the class
    // number, 2 the ID, 3 the name, 12 the school year, 13 and 14 the parent and relation, 16 to
    // 18 the address and 19 the phone.
    QStringList first(20);
    first[1] = "3";
    first[2] = "1001";
    first[3] = "Smith, John";
    first[12] = "9";
    first[13] = "Mary Smith";
    first[14] = "mother";
    first[16] = "1 Main St";
    first[17] = "Apt 2";
    first[18] = "Town";
    first[19] = "555-0101";
    line(first);
    line({"x", "5", "2002", "Other, Class"});
    line({"x", "3", "", "Doe, Jane"}); // empty ID field; a short line
    const auto records = Tabs(file);
    // Class 3 occurs on two lines but is listed once, and the numbers keep the order in which they
    // first occur.
    EXPECT_EQ(StudentListImport::ClassNumbers(records), (QStringList{"3", "5"}));

    ImportOptions options;
    // Leaving class 5 out drops "Other, Class", so two students remain: Smith fills the empty row
    // 1 and Doe is appended as row 2.
    options.classNumbers = {"3"};
    ASSERT_TRUE(PlanAndApply(*doc, [&](CGDoc& d) { return StudentListImport::District(d, records, options); }));
    ASSERT_EQ(doc->m_studentCount, 3);
    const CGBStudentRecord& smith = Row(*doc, 1);
    EXPECT_EQ(smith.m_name, "Smith, John");
    EXPECT_EQ(smith.m_idNumber, "1001");
    EXPECT_EQ(smith.m_yearInSchool, "9");
    // The relation is added in brackets after the parent's name. Doe's short line has neither, and
    // her parent name must be empty, without a stray pair of brackets.
    EXPECT_EQ(smith.m_parentName, "Mary Smith (mother)");
    EXPECT_EQ(smith.m_address, "1 Main St\r\nApt 2\r\nTown");
    EXPECT_EQ(smith.m_phone, "555-0101");
    EXPECT_EQ(Row(*doc, 2).m_name, "Doe, Jane");
    EXPECT_EQ(Row(*doc, 2).m_idNumber, "");
    EXPECT_EQ(Row(*doc, 2).m_parentName, "");
    ExpectRowsInStep(*doc);
    EXPECT_TRUE(doc->IsModified());
}

TEST(DistrictImportTest, StudentsPastWhatAClassCanHoldAreRefused)
{
    TestEnvironment env;
    auto doc = ImportClass({{"Named, One", ""}});
    // The count is a 16-bit number, which ends at 32767. From 32766 one more student would fit,
    // but the two lines below would make 32768. Row 0 is named, so neither of them can go into an
    // empty row instead.
    doc->m_studentCount = 32766; // rows without records are never filled
    ImportOptions options;
    options.classNumbers = {"3"};
    EXPECT_FALSE(StudentListImport::District(*doc, Tabs("x\t3\t1\tA\nx\t3\t2\tB\n"), options));
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_TRUE(env.prompt().Messages()[0].text.contains("more students than a class can have"));
}

// A name with a line break or a control character would break the grid, the reports and
// every export: the import is refused and the line named.
TEST(RosterImportTest, NamesWithLineBreaksOrControlCharactersAreRefused)
{
    // Holds one import and the line number it must report. The plan is a function, so it can run
    // later on a class made for that case.
    struct Case {
        const char* what;
        std::function<ImportPlan(CGDoc&)> plan;
        const char* line;
    };
    ImportOptions district;
    // The last case captures these options by reference, so they have to stay alive until the loop
    // has run.
    district.classNumbers = {"3"};
    const Case cases[] = {
        {"names", [](CGDoc& d) { return StudentListImport::Names(d, Lines("Lee, Al\r\nSmith,\x01John\r\n"), {}); }, "2"},
        {"student info",
            [](CGDoc& d) { return StudentInfoImport::Plan(d, Csv("student_name,student_id\r\n\"Lee,\r\nAl\",5\r\n"), {}); },
            "2"},
        {"partner roster",
            [](CGDoc& d) {
                return PartnerRosterImport::Plan(d,
                    Csv("#Class Header\r\nSection Name,Period\r\nBio,2\r\n#Student Header\r\nLast,First\r\nPoe,Ed\r\n"
                        "\"Ash\nX\",Di\r\n"),
                    {});
            },
            "7"},
        {"district", [&](CGDoc& d) { return StudentListImport::District(d, Tabs("x\t3\t1\tA\x7F\r\n"), district); }, "1"},
    };
    for (const Case& c : cases) {
        TestEnvironment env;
        // Two empty rows leave space for every name in each case, so lack of space cannot be the
        // reason for the refusal.
        auto doc = ImportClass({{"", ""}, {"", ""}});
        EXPECT_FALSE(c.plan(*doc)) << c.what;
        ASSERT_EQ(env.prompt().Messages().size(), 1u) << c.what;
        EXPECT_EQ(env.prompt().Messages()[0].text,
            QStringLiteral("The name on line %1 of the file holds a line break or a control character. Nothing was imported.")
                .arg(QLatin1String(c.line)))
            << c.what;
    }
}

TEST(DistrictImportTest, AClassTheFileDoesNotHoldStops)
{
    TestEnvironment env;
    auto doc = ImportClass({{"", ""}});
    ImportOptions options;
    // Class 3 is in the file and its student would fit into the empty row, but the absent class 7
    // stops the whole import, so row 0 stays empty.
    options.classNumbers = {"3", "7"};
    EXPECT_FALSE(StudentListImport::District(*doc, Tabs("x\t3\t1\tA\nx\t5\t2\tB\n"), options));
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].text, "The file holds no class 7. Nothing was imported.");
    EXPECT_EQ(Row(*doc, 0).m_name, "");
}
