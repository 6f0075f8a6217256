/*
 * Takes score files through the general score import and the two response imports, into a category
 * whose columns are partly in use. The files are read into records, the import matches each line
 * to a student and plans the new cells, and PlanAndApply writes them. Options name the subject and
 * category and, for the response imports, can hold details of the assignment. The tests check
 * which columns and rows are filled, which questions are asked, and that a refusal leaves the
 * class as it was.
 */
#include "exchange/ImportReader.h"
#include "exchange/ExportClass.h"
#include "exchange/ImportOptions.h"
#include "exchange/ResponseImport.h"
#include "exchange/RosterExport.h"
#include "exchange/ScoreImport.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "support/TestEnvironment.h"
#include "ImportClass.h"

#include <gtest/gtest.h>

namespace {

// Category 1 of the classes' one subject.
ImportOptions Category1()
{
    // Subjects count from 0, but categories from 1, since category 0 is the summary.
    ImportOptions options;
    options.subject = 0;
    options.category = 1;
    return options;
}

CGBCategory& Category(CGDoc& doc)
{
    return *doc.SubjectInFront()->Category(1);
}

QString ScoreAt(CGDoc& doc, int row, int column)
{
    // A cell that does not exist reads as "(none)", so that a check for an empty score cannot pass
    // on a column that was never made.
    const CGBCellRecord* cell = Category(doc).Cell(row, column);
    return cell ? cell->m_text : QStringLiteral("(none)");
}

QString HeaderAt(CGDoc& doc, int headerRow, int column)
{
    // Header row 0 holds the assignment's ID and row 1 its maximum. The cell is used without a
    // null check, so ask only for columns the category has.
    return Category(doc).HeaderCell(headerRow, column)->m_text;
}

// Two students whose ID numbers hold one another's digits, and two without IDs who share a
// name. The category's two columns are in use.
std::unique_ptr<CGDoc> MatchingClass()
{
    return ImportClass({{"Smith, John", "1"}, {"Doe, Jane", "21"}, {"Twin, Tom", ""}, {"Twin, Tom", ""}});
}

} // namespace

TEST(ScoreImportTest, HandheldAssignmentsExportedAndOverwrittenLeaveTheClassUnchanged)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(4).Categories(2).Assignments(3).Build();
    // The IDs run from 101 to 104 before the last is cleared, so one file tests matching both by
    // ID and by name alone.
    for (int row = 0; row < 4; ++row)
        doc->m_students[std::size_t(row)]->m_idNumber = QString::number(101 + row);
    doc->m_students[3]->m_idNumber.clear(); // named by "Last | First |" alone
    doc->SubjectInFront()->Category(2)->HeaderCell(0, 1)->SetText("Q \"2\""); // written with its quotes undoubled
    doc->SubjectInFront()->Category(2)->m_name = QStringLiteral("Tests, quizzes"); // the label of the maxima line
    doc->WriteClassFile();
    // The slot is read after a first write and put back before the last one. Both compared writes
    // then start from the same slot, and a difference in the bytes can come only from the import.
    const int slot = doc->m_file.backupSlot;
    const QByteArray before = doc->WriteClassFile();

    const QByteArray file = RosterExport::HandheldAssignments(ExportClass::Of(*doc, doc->SubjectInFront()), 2);
    ImportOptions options;
    options.subject = 0;
    options.category = 2;
    ASSERT_TRUE(PlanAndApply(*doc, [&](CGDoc& d) {
        return ScoreImport::Plan(d, Csv(file), options, ScoreImport::Mode::Overwrite);
    }));
    // No question means that every line found its student, including the one without an ID, and
    // that the undoubled quotes in the heading did not upset the reading.
    EXPECT_TRUE(env.prompt().Messages().empty());
    EXPECT_TRUE(doc->IsModified());
    doc->m_file.backupSlot = slot;
    EXPECT_EQ(doc->WriteClassFile(), before);

    // Added instead, the same file repeats the columns after the ones in use.
    ASSERT_TRUE(PlanAndApply(*doc, [&](CGDoc& d) {
        return ScoreImport::Plan(d, Csv(file), options, ScoreImport::Mode::Add);
    }));
    const CGBCategory& category = *doc->SubjectInFront()->Category(2);
    // Three columns were in use and three are added, so column 0 is repeated in column 3, column 1
    // in 4 and column 2 in 5.
    ASSERT_EQ(category.m_columnCount, 6);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(category.HeaderCell(0, column + 3)->m_text, category.HeaderCell(0, column)->m_text);
        EXPECT_EQ(category.HeaderCell(1, column + 3)->m_text, category.HeaderCell(1, column)->m_text);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(category.Cell(row, column + 3)->m_text, category.Cell(row, column)->m_text) << row << column;
    }
}

TEST(ScoreImportTest, LinesMatchWholeNamesOrIdsAndUnplacedLinesAreAskedAbout)
{
    // Line by line: "1" is Smith's ID; "DOE, JANE " matches despite its case and the space at the
    // end; "Twin | Tom" fits two students; "nobody" fits none; the blank line is skipped; and the
    // last line is Smith again, whose 9 and 9 replace 5 and 6.
    const QByteArray file = "Label,Q1,Q2,\r\n"
                            "Max,10,20,\r\n"
                            "1,5,6\r\n"
                            "\"DOE, JANE \",7\r\n"
                            "Twin | Tom,3,3\r\n"
                            "nobody,1,1\r\n"
                            "\r\n"
                            "Smith | John | 1,9,9\r\n";
    {
        TestEnvironment env;
        auto doc = MatchingClass();
        // With No the plan is given up, although other lines of the file did match. The two kinds
        // of unplaced lines share one question, each under its own wording.
        env.prompt().QueueAnswer(Prompt::Answer::No);
        EXPECT_FALSE(ScoreImport::Plan(*doc, Csv(file), Category1(), ScoreImport::Mode::Add));
        ASSERT_EQ(env.prompt().Messages().size(), 1u);
        const QString& text = env.prompt().Messages()[0].text;
        EXPECT_TRUE(text.contains("no student of the class:\r\rnobody,1,1\r\r")) << text.toStdString();
        EXPECT_TRUE(text.contains("more than one student:\r\rTwin | Tom,3,3\r\r")) << text.toStdString();
    }
    TestEnvironment env;
    auto doc = MatchingClass();
    // No answer is queued this time and the import goes on, leaving out the lines it could not
    // place. Neither Twin gets the 3s.
    ASSERT_TRUE(PlanAndApply(*doc, [&](CGDoc& d) {
        return ScoreImport::Plan(d, Csv(file), Category1(), ScoreImport::Mode::Add);
    }));
    // The columns in use are kept; a later line for a student replaces an earlier one; a
    // short line leaves its missing columns empty; "1" is not found in "21".
    ASSERT_EQ(Category(*doc).m_columnCount, 4);
    EXPECT_EQ(HeaderAt(*doc, 0, 2), "Q1");
    EXPECT_EQ(HeaderAt(*doc, 1, 3), "20");
    EXPECT_EQ(ScoreAt(*doc, 0, 2), "9");
    EXPECT_EQ(ScoreAt(*doc, 0, 3), "9");
    EXPECT_EQ(ScoreAt(*doc, 1, 2), "7");
    EXPECT_EQ(ScoreAt(*doc, 1, 3), "");
    EXPECT_EQ(ScoreAt(*doc, 2, 2), "");
    EXPECT_EQ(ScoreAt(*doc, 3, 2), "");
}

TEST(ScoreImportTest, OverwriteAsksBeforeOldScoresStayUnderNewHeadings)
{
    // The file has one column and a score for Smith only, so Doe's old score in that column would
    // end up under the new heading.
    const QByteArray file = "Label,New\r\nMax,50\r\n1,44\r\n";
    for (const Prompt::Answer answer : {Prompt::Answer::No, Prompt::Answer::Yes}) {
        TestEnvironment env;
        auto doc = MatchingClass();
        // Doe has scores in both columns, but only the 8 in column 0 is at stake. The file does
        // not reach column 1, so the 9 there keeps its heading A2.
        Category(*doc).Cell(1, 0)->SetText("8");
        Category(*doc).Cell(1, 1)->SetText("9");
        // Those scores were typed before: the question alone must not mark the class.
        doc->SetModified(false, false);
        env.prompt().QueueAnswer(answer);
        const bool applied = PlanAndApply(*doc, [&](CGDoc& d) {
            return ScoreImport::Plan(d, Csv(file), Category1(), ScoreImport::Mode::Overwrite);
        });
        ASSERT_EQ(env.prompt().Messages().size(), 1u);
        EXPECT_TRUE(env.prompt().Messages()[0].text.contains("headings:\r\rDoe, Jane\r\r"));
        EXPECT_EQ(applied, answer == Prompt::Answer::Yes);
        EXPECT_EQ(HeaderAt(*doc, 0, 0), applied ? "New" : "A1");
        EXPECT_EQ(ScoreAt(*doc, 0, 0), applied ? "44" : "");
        // The 8 stays with either answer: Yes accepts it under the heading "New", it does not
        // clear it.
        EXPECT_EQ(ScoreAt(*doc, 1, 0), "8");
        EXPECT_EQ(HeaderAt(*doc, 0, 1), "A2");
        EXPECT_EQ(doc->IsModified(), applied);
    }
}

TEST(ScoreImportTest, ColumnsPastWhatACategoryCanHoldAreRefused)
{
    TestEnvironment env;
    auto doc = MatchingClass();
    // The 32767 headings would fit a 16-bit column count by themselves. Added after the two
    // columns in use they would make 32769, so the check has to include the columns already there.
    const QByteArray ids = "Label" + QByteArray(",a").repeated(32767) + "\r\n";
    EXPECT_FALSE(ScoreImport::Plan(*doc, Csv(ids), Category1(), ScoreImport::Mode::Add));
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_TRUE(env.prompt().Messages()[0].text.contains("more assignments than a category can have"));
}

TEST(LessonImportTest, ScoresGoToTheFirstColumnNotInUseByStudentId)
{
    TestEnvironment env;
    auto doc = MatchingClass();
    // The order of the columns is not the order of use, and the extra "First" column does no harm.
    // Students are found by ID alone, and the blank line is skipped.
    const auto records = Csv("SessionTitle,StudentID,Score,First\r\n"
                                         "Quiz 4,1,88,John\r\n"
                                         "\r\n"
                                         "Quiz 4,21,92\r\n");
    const auto info = ResponseImport::LessonInfo(*doc, records, Category1());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->description, "Quiz 4");
    // The file gives no maximum, so 100 is taken. The average of 88 and 92 is 90; both lie 2 away
    // from it, so the deviation is sqrt((4 + 4) / 2) = 2.0, dividing by the number of scores and
    // not by one less.
    EXPECT_EQ(info->maxPoints, "100");
    EXPECT_EQ(info->average, "90.0");
    EXPECT_EQ(info->high, "92.0");
    EXPECT_EQ(info->stdDeviation, "2.0");
    ASSERT_TRUE(PlanAndApply(*doc, [&](CGDoc& d) { return ResponseImport::Lesson(d, records, Category1()); }));
    EXPECT_TRUE(env.prompt().Messages().empty());
    // Columns 0 and 1 are in use even though their scores are empty, so the lesson goes to a new
    // column 2.
    ASSERT_EQ(Category(*doc).m_columnCount, 3);
    EXPECT_EQ(ScoreAt(*doc, 0, 2), "88");
    EXPECT_EQ(ScoreAt(*doc, 1, 2), "92");
    EXPECT_EQ(HeaderAt(*doc, 1, 2), "100");
    EXPECT_EQ(Category(*doc).AssignRecord(2)->m_description, "Quiz 4");
}

TEST(LessonImportTest, OtherMaximumAsksToShowPoints)
{
    const auto records = Csv("StudentID,Score\r\n1,40\r\n");
    for (const Prompt::Answer answer : {Prompt::Answer::No, Prompt::Answer::Yes}) {
        TestEnvironment env;
        auto doc = MatchingClass();
        // The question comes up because the category shows percents while the maximum below is set
        // to 50 and not 100.
        Category(*doc).m_displayMode = DISPLAY_PERCENTS;
        ImportOptions options = Category1();
        // The details are first read from the file and then changed, and the import has to prefer
        // the changed values to the ones it would read itself.
        options.info = ResponseImport::LessonInfo(*doc, records, options);
        options.info->maxPoints = "50";
        options.info->id = "L1";
        env.prompt().QueueAnswer(answer);
        // Both answers let the import go on. Yes stores the maximum 50 and switches the category
        // to points; No keeps percents and stores 100.
        ASSERT_TRUE(PlanAndApply(*doc, [&](CGDoc& d) { return ResponseImport::Lesson(d, records, options); }));
        EXPECT_EQ(env.prompt().Messages().size(), 1u);
        EXPECT_EQ(HeaderAt(*doc, 1, 2), answer == Prompt::Answer::Yes ? "50" : "100");
        EXPECT_EQ(HeaderAt(*doc, 0, 2), "L1");
        EXPECT_EQ(Category(*doc).m_displayMode, answer == Prompt::Answer::Yes ? DISPLAY_POINTS : DISPLAY_PERCENTS);
    }
}

TEST(LessonImportTest, UnknownHeadingChangesNothing)
{
    // With semicolons the first line is read as the single heading "StudentID;Score"; in the
    // second file "Grade" stands where "Score" is needed. Either way a required column cannot be
    // found.
    for (const QByteArray& bytes : {QByteArray("StudentID;Score\r\n1;40\r\n"), QByteArray("StudentID,Grade\r\n1,40\r\n")}) {
        TestEnvironment env;
        auto doc = MatchingClass();
        EXPECT_FALSE(ResponseImport::Lesson(*doc, Csv(bytes), Category1()));
        ASSERT_EQ(env.prompt().Messages().size(), 1u);
        EXPECT_EQ(env.prompt().Messages()[0].text, ResponseImport::kNotFormatted);
    }
}

TEST(VottaroImportTest, NeedsAnIdAndMaximumBeforeAnythingChanges)
{
    TestEnvironment env;
    auto doc = MatchingClass();
    // A title line stands before the headings. Smith's line ends with a comma, which must not add
    // a third column, and Doe's line lacks the second answer.
    const auto records = Csv("Results\r\nStudent,Q1,Q2\r\nSmith | John | 1,4,5,\r\nDoe | Jane | 21,3\r\n");
    // The options have no assignment details yet, so the import must stop with the message and
    // give no plan.
    EXPECT_FALSE(ResponseImport::Vottaro(*doc, records, Category1()));
    ASSERT_EQ(env.prompt().Messages().size(), 1u);
    EXPECT_EQ(env.prompt().Messages()[0].text, "Please enter an Assignment ID and Maximum Points");

    ImportOptions options = Category1();
    options.info = ResponseImport::VottaroInfo();
    options.info->id = "V1";
    options.info->maxPoints = "10";
    options.info->description = "Clicker day";
    ASSERT_TRUE(PlanAndApply(*doc, [&](CGDoc& d) { return ResponseImport::Vottaro(d, records, options); }));
    // Two question columns follow the two in use, making four. The first of them is headed by the
    // entered ID "V1", not by the "Q1" of the file.
    ASSERT_EQ(Category(*doc).m_columnCount, 4);
    EXPECT_EQ(HeaderAt(*doc, 0, 2), "V1");
    EXPECT_EQ(HeaderAt(*doc, 1, 2), "10");
    // The test enters no weight, so 1.0 is what a new assignment gets by default.
    EXPECT_EQ(Category(*doc).AssignRecord(2)->m_weightText, "1.0");
    EXPECT_EQ(Category(*doc).AssignRecord(2)->m_description, "Clicker day");
    EXPECT_EQ(ScoreAt(*doc, 0, 2), "4");
    EXPECT_EQ(ScoreAt(*doc, 0, 3), "5");
    EXPECT_EQ(ScoreAt(*doc, 1, 2), "3");
    EXPECT_EQ(ScoreAt(*doc, 1, 3), "");
}
