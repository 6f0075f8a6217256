/*
 * Runs the tool's import verb as a program of its own on a small saved class, then reads back the
 * class it wrote or checks that it wrote none. The import tests save that class with
 * SaveImportClass, put the text to import in a data file with WriteFile and pass both paths to
 * Tool. Where the import should succeed, the output is opened in a CGDoc and its students,
 * headings and scores are compared. The input class is saved once per test and the runs write to
 * another path, so no case builds on what an earlier one imported.
 */
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "support/ClassBuilder.h"
#include "MarklowToolFixture.h"

#include <QFile>

#include <functional>

namespace {

// Students Smith, John (101) and Doe, Jane (102), then two empty rows; one category of two
// assignments in use.
QString SaveImportClass(const QString& path)
{
    auto doc = ClassBuilder().Students(4).Categories(1).Assignments(2).NoScores().Build();
    const QString names[] = {QStringLiteral("Smith, John"), QStringLiteral("Doe, Jane"), QString(), QString()};
    const QString ids[] = {QStringLiteral("101"), QStringLiteral("102"), QString(), QString()};
    // Rows 2 and 3 get neither name nor ID, so whatever a test later finds there was put in by the
    // import.
    for (std::size_t i = 0; i < 4; ++i) {
        doc->m_students[i]->m_name = names[i];
        // The length is stored beside the name and has to be set with it: 11 for "Smith, John", 9
        // for "Doe, Jane".
        doc->m_students[i]->m_nameLength = std::int16_t(names[i].size());
        doc->m_students[i]->m_idNumber = ids[i];
    }
    // EXPECT_TRUE, because the ASSERT macros return without a value and cannot be used in a
    // function that returns one. A failed save is reported here and the caller goes on.
    EXPECT_TRUE(doc->DoSave(path));
    return path;
}

// Opening with WriteOnly empties an existing file, so one data path can serve case after case. The
// file is closed when the function returns, before the tool reads it. A failed ASSERT_TRUE leaves
// this function only, not the test that called it.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Rows and columns count from 0 here, while the tool's options count from 1. Columns 0 and 1 are
// in use in the saved class, so an added assignment appears in column 2.
QString Score(const CGDoc& doc, int row, int column)
{
    return doc.SubjectInFront()->Category(1)->Cell(row, column)->m_text;
}

// Header row 0 holds the assignment's ID and row 1 its maximum points.
QString Header(const CGDoc& doc, int headerRow, int column)
{
    return doc.SubjectInFront()->Category(1)->HeaderCell(headerRow, column)->m_text;
}

} // namespace

TEST_F(MarklowToolTest, ImportRunsEveryKind)
{
    struct Case {
        QStringList arguments; // KIND, then options
        QByteArray file;
        std::function<void(const CGDoc&)> check;
    };
    // In the second case the literal is split after \xB1 because a hex escape takes in all hex
    // digits that follow, and the "e" of "ez" is one.
    const Case cases[] = {
        {{"names"}, "Roe, Rich\r\n", [](const CGDoc& d) { EXPECT_EQ(d.m_students[2]->m_name, "Roe, Rich"); }},
        {{"student-info"}, "\xEF\xBB\xBFStudent_ID,Last_Name,First_Name\n103,Nu\xC3\xB1""ez,Ana\n",
            [](const CGDoc& d) {
                // The bytes C3 B1 must arrive as the single character U+00F1, and the byte-order
                // mark must not become part of the first heading, or the ID column would not be
                // recognised.
                EXPECT_EQ(d.m_students[2]->m_name, QStringLiteral("Nu\u00f1ez, Ana"));
                EXPECT_EQ(d.m_students[2]->m_idNumber, "103");
            }},
        // A CR LF heading over rows that end in CR alone, as older spreadsheets write them.
        {{"student-info"}, "Student_ID,Last_Name,First_Name\r\n58,Smith,Ann\r59,Jones,Bo\r",
            [](const CGDoc& d) {
                EXPECT_EQ(d.m_students[2]->m_name, "Smith, Ann");
                EXPECT_EQ(d.m_students[2]->m_idNumber, "58");
                EXPECT_EQ(d.m_students[3]->m_name, "Jones, Bo");
                EXPECT_EQ(d.m_students[3]->m_idNumber, "59");
            }},
        {{"partner-roster"}, "#Class Header\r\nSection Name,Period\r\nBiology,2nd\r\n#Student Header\r\nLast,First\r\nPoe,Ed\r\n",
            [](const CGDoc& d) {
                EXPECT_EQ(d.m_info.className, "Biology");
                EXPECT_EQ(d.m_students[2]->m_name, "Poe, Ed");
            }},
        {{"district", "--class", "3"}, "x\t3\t201\tLee, Al\r\nx\t4\t202\tKim, Bo\r\nx\t3\t203\tFox, Cy\r\nx\t3\t204\tAsh, Di\r\n",
            [](const CGDoc& d) {
                // Three of the four lines belong to class 3. Two fill the empty rows and the third
                // needs a fifth row, so the count grows from 4 to 5. The assertion leaves the
                // lambda before index 4 is read if that row was not added.
                ASSERT_EQ(d.m_studentCount, 5);
                EXPECT_EQ(d.m_students[4]->m_name, "Ash, Di");
            }},
        {{"lesson", "--category", "1", "--id", "L1"}, "SessionTitle,StudentID,Score\r\nQuiz,102,88\r\n",
            [](const CGDoc& d) {
                EXPECT_EQ(Score(d, 1, 2), "88");
                EXPECT_EQ(Header(d, 0, 2), "L1");
                // Neither the data nor the options give a maximum, and the new assignment gets 100
                // points.
                EXPECT_EQ(Header(d, 1, 2), "100");
            }},
        {{"vottaro", "--category", "Category 1", "--id", "V1", "--max", "5"}, "Results\r\nStudent\r\nDoe | Jane | 102,4\r\n",
            [](const CGDoc& d) {
                // The ID 102 is the last part of the first value, which leads to row 1. This case
                // also chooses the category by its name instead of its number.
                EXPECT_EQ(Score(d, 1, 2), "4");
                EXPECT_EQ(Header(d, 1, 2), "5");
            }},
        {{"scores-add", "--category", "1"}, "Label,Q1\r\nMax,20\r\n101,17\r\n",
            [](const CGDoc& d) {
                EXPECT_EQ(Header(d, 0, 2), "Q1");
                EXPECT_EQ(Score(d, 0, 2), "17");
            }},
        {{"scores-overwrite", "--subject", "1", "--category", "1"}, "Label,Q1\r\nMax,20\r\n101,17\r\n102,15\r\n",
            [](const CGDoc& d) {
                // Overwriting starts at the first column instead of the first free one. The file
                // holds one assignment, so the second column keeps its heading A2.
                EXPECT_EQ(Header(d, 0, 0), "Q1");
                EXPECT_EQ(Score(d, 1, 0), "15");
                EXPECT_EQ(Header(d, 0, 1), "A2");
            }},
    };
    const QString in = SaveImportClass(Path(QStringLiteral("in.mkb")));
    const QString data = Path(QStringLiteral("data.csv"));
    for (const Case& c : cases) {
        const QString out = Path(QStringLiteral("out-%1.mkb").arg(c.arguments.front()));
        WriteFile(data, c.file);
        // The kind goes before the three paths and the options after them, so the case's list is
        // split at its first element.
        const Run run = Tool(QStringList{QStringLiteral("import"), c.arguments.front(), in, data, out} + c.arguments.mid(1));
        EXPECT_EQ(run.exitCode, 0) << c.arguments.front().toStdString() << ": " << run.err.constData();
        CGDoc doc{AppState::Global()};
        // The assertion ends the whole test, since the check would otherwise read rows of a class
        // that was never loaded.
        ASSERT_TRUE(doc.OnOpenDocument(out)) << c.arguments.front().toStdString();
        c.check(doc);
    }
}

// An import that cannot finish must leave no output at all, not a partly filled class. The exit
// code tells the causes apart: 3 for data that is refused or a question answered no, 2 for wrong
// or undecided arguments, 1 for a category the class lacks.
TEST_F(MarklowToolTest, ImportThatStopsLeavesNoFile)
{
    struct Case {
        QStringList arguments;
        QByteArray file;
        int exitCode;
        const char* err;
    };
    // The first case has three names for two empty rows, so one student is missing. The 40000
    // repeated names pass the limit of 32767, which has to be reported instead of a count of rows
    // to add.
    const Case cases[] = {
        {{"names"}, "A\r\nB\r\nC\r\n", 3, "Please add 1 students"},
        {{"vottaro", "--category", "1"}, "R\r\nS\r\n101,4\r\n", 3, "Please enter an Assignment ID and Maximum Points"},
        {{"scores-add", "--category", "1", "--answers", "no"}, "L,Q\r\nM,9\r\nnobody,4\r\n", 3, "nobody,4"},
        {{"student-info", "--answers", "no"}, "student_id,grade\r\n7,9\r\n", 3, "grade"},
        {{"partner-roster"}, "Last,First\r\n", 3, "not correctly formatted"},
        {{"district"}, "x\t3\t1\tA\r\nx\t5\t2\tB\r\n", 2, "--class: 3, 5"},
        {{"scores-add", "--category", "9"}, "L,Q\r\n", 1, "--category"},
        {{"scores-add", "--category", "1", "--answers", "maybe"}, "L,Q\r\n", 2, "usage: marklow-tool import"},
        {{"labels"}, "", 2, "usage: marklow-tool import"},
        // A quote never closed would swallow the lines after it; each kind that reads CSV
        // refuses the file.
        {{"student-info"}, "student_id,last_name,first_name\r\n58,\"Smith,Ann\r\n59,Jones,Bo\r\n60,Lee,Cy\r\n", 3,
            "A quote opened on line 2 of the file is not closed. Nothing was imported."},
        {{"partner-roster"}, "\"#Class Header\r\n", 3, "A quote opened on line 1"},
        {{"lesson", "--category", "1"}, "SessionTitle,StudentID,Score\r\n\"Quiz,102,88\r\n", 3, "A quote opened on line 2"},
        {{"vottaro", "--category", "1", "--id", "V", "--max", "5"}, "R\r\nS\r\n\"Doe | Jane | 102,4\r\n", 3,
            "A quote opened on line 3"},
        {{"scores-add", "--category", "1"}, "L,\"Q1\r\nM,9\r\n101,4\r\n", 3, "A quote opened on line 1"},
        {{"scores-overwrite", "--category", "1"}, "L,Q1\r\nM,9\r\n101,\"4\r\n", 3, "A quote opened on line 3"},
        // A quote in the middle of a quoted value would take the next row into the address.
        {{"student-info"}, "student_id,last_name,address_street\r\n58,Smith,\"12 Main St\" Apt 4\r\n59,Jones,\"3 Elm\"\r\n",
            3, "A quote inside a quoted value on line 2 of the file is neither doubled nor the end of the value."},
        // Characters a class file cannot hold, named with their line.
        {{"names"}, "Lee, Al\r\n\xCE\xA9mega, Bo\r\n", 3,
            "The character \"\xCE\xA9\" (U+03A9) in line 2 of the file cannot be stored in a class file."},
        {{"lesson", "--category", "1", "--description", "\xCE\xA9 quiz"}, "SessionTitle,StudentID,Score\r\nQuiz,102,88\r\n", 3,
            "(U+03A9) in --description cannot be stored"},
        // Reading stops where the file passes what a class can take.
        {{"names"}, QByteArray("Name, Some\r\n").repeated(40000), 3,
            "This file holds more students than a class can have (32767). Nothing was imported."},
        // A district class the file does not hold.
        {{"district", "--class", "3", "--class", "7"}, "x\t3\t1\tA\r\nx\t5\t2\tB\r\n", 3, "The file holds no class 7."},
        // A name with a line break, from a quoted field.
        {{"student-info"}, "student_id,last_name,first_name\r\n58,\"Smith\r\nAnn\",Al\r\n", 3,
            "The name on line 2 of the file holds a line break or a control character."},
    };
    const QString in = SaveImportClass(Path(QStringLiteral("in.mkb")));
    const QString data = Path(QStringLiteral("data.csv"));
    const QString out = Path(QStringLiteral("out.mkb"));
    for (const Case& c : cases) {
        WriteFile(data, c.file);
        const Run run = Tool(QStringList{QStringLiteral("import"), c.arguments.front(), in, data, out} + c.arguments.mid(1));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << ": " << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.err)) << run.err.constData();
        // All cases share this output path, so a file left by one would make the cases after it
        // fail as well.
        EXPECT_FALSE(QFile::exists(out)) << c.arguments.join(' ').toStdString();
    }
}

// A file that is valid UTF-8 is read as UTF-8, byte-order mark or not; any other as
// Windows-1252.
TEST_F(MarklowToolTest, ImportReadsUtf8WithoutAByteOrderMark)
{
    const QString in = SaveImportClass(Path(QStringLiteral("in.mkb")));
    const QString data = Path(QStringLiteral("data.csv"));
    const QString out = Path(QStringLiteral("out.mkb"));
    // Both cases expect the same name. C3 BC is U+00FC in UTF-8, while a lone FC cannot occur in
    // valid UTF-8 and is the same letter in Windows-1252.
    const std::pair<QByteArray, QString> cases[] = {
        {"M\xC3\xBCller, Zo\xC3\xAB\r\n", QStringLiteral("M\u00fcller, Zo\u00eb")},
        {"M\xFCller, Zo\xEB\r\n", QStringLiteral("M\u00fcller, Zo\u00eb")},
    };
    for (const auto& [bytes, name] : cases) {
        WriteFile(data, bytes);
        const Run run = Tool({"import", "names", in, data, out});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        CGDoc doc{AppState::Global()};
        ASSERT_TRUE(doc.OnOpenDocument(out));
        EXPECT_EQ(doc.m_students[2]->m_name, name);
    }
}

TEST_F(MarklowToolTest, ImportAnswersQuestionsInTurn)
{
    const QString in = SaveImportClass(Path(QStringLiteral("in.mkb")));
    const QString data = Path(QStringLiteral("data.csv"));
    const QString out = Path(QStringLiteral("out.mkb"));
    // Two lines for student 101: the first replacement is declined, the second taken.
    WriteFile(data, "student_id,last_name,first_name\r\n101,Smith,Jack\r\n101,Smith,Johnny\r\n");
    const Run run = Tool({"import", "student-info", in, data, out, "--answers", "no,yes"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // Each question is printed with the answer it got, so one of each shows that exactly two were
    // asked and that the list was used in order.
    EXPECT_EQ(run.err.count("[No]"), 1);
    EXPECT_EQ(run.err.count("[Yes]"), 1);
    CGDoc doc{AppState::Global()};
    ASSERT_TRUE(doc.OnOpenDocument(out));
    EXPECT_EQ(doc.m_students[0]->m_name, "Smith, Johnny");
    // Both lines carry an ID the class already has, so they change row 0 and add no row.
    EXPECT_EQ(doc.m_studentCount, 4);
}

TEST_F(MarklowToolTest, HelpDocumentsImport)
{
    const Run run = Tool({"help", "import"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* kind : {"names", "student-info", "partner-roster", "district", "lesson", "vottaro", "scores-add",
             "scores-overwrite", "--answers"})
        EXPECT_TRUE(run.out.contains(kind)) << kind;
}
