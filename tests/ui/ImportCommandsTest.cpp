/*
 * Runs the items of File > Import from menu to document: a test file is written, its path is
 * queued as the file dialog's answer, and the menu item is triggered. The import runs to its end
 * inside that trigger, so replies to its dialogs and questions must be queued beforehand, in the
 * order they will be asked. The tests then read students, columns, messages and the modified flag.
 * Rows 2 and 3 are the free places for new students, and column 2 is the first new column of a
 * category.
 */
#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "resources/CommandIds.h"
#include "support/ClassBuilder.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Four rows: two named students with ID numbers 101 and 102, then two empty rows; two
// categories of two assignments each, every column in use, no scores.
std::unique_ptr<CGDoc> ImportedClass()
{
    // The built students carry names such as "Student002, Pupil" for row 1, which later tests
    // match by name or by ID.
    auto doc = ClassBuilder().Students(4).Categories(2).Assignments(2).NoScores().Build();
    for (int row = 0; row < 4; ++row) {
        CGBStudentRecord& student = *doc->m_students[std::size_t(row)];
        if (row < 2) {
            student.m_idNumber = QString::number(101 + row);
            continue;
        }
        // The name and its stored length are cleared together, so that the two agree that the row
        // is empty.
        student.m_name.clear();
        student.m_nameLength = 0;
    }
    return doc;
}

class ImportCommands : public ::testing::Test
{
protected:
    // Clears the flag after the window is set up, so that IsModified() afterwards tells of the
    // import alone.
    void SetUp() override { window.Frame().SetModified(false, false); }
    // Writes the file the teacher picks in the file dialog, then runs the menu item.
    void Import(const QStringList& menu, int id, const QByteArray& file)
    {
        // The same path serves every call, so a second Import in one test overwrites the first
        // file.
        const QString path = window.Env().dir() + QStringLiteral("/import.csv");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Closed before the item is triggered, so that all the bytes are on disk when the import
        // opens the file.
        out.close();
        window.Env().prompt().QueueFileName(path);
        QStringList titles = {QStringLiteral("&File"), QStringLiteral("&Import")};
        titles += menu;
        QAction* item = window.MenuItem(titles, id);
        // A failed ASSERT leaves only this method; the test that called it goes on.
        ASSERT_NE(item, nullptr) << id;
        ASSERT_TRUE(item->isEnabled()) << id;
        item->trigger();
    }
    const CGBStudentRecord& Student(int row) { return *window.Doc().m_students[std::size_t(row)]; }
    const CGBCellRecord* Score(int k, int row, int column) { return window.Category(k).Cell(row, column); }
    // Answers the category dialog with the category's row.
    void ChooseCategory(int k)
    {
        // k is captured by value, because the handler runs after this method has returned.
        dialogs.Answer([k](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Import Assignment"));
            // List rows count from 0 and real categories from 1, so category 2 is row 1.
            d->findChild<QListWidget*>(QStringLiteral("6000"))->setCurrentRow(k - 1);
            d->accept();
        });
    }

    GridWindow window {ImportedClass()};
    ScriptedDialogs dialogs;
};

TEST_F(ImportCommands, StudentNamesFillTheEmptyRows)
{
    // The first name is split by a bare comma and the second is quoted; both must arrive as "Last,
    // First" in the empty rows, with the named rows left alone.
    Import({}, ID_IMPORT_STUDENT_NAMES, "Young, Ann\r\n\"Zane, Bo\"\r\n");
    EXPECT_EQ(Student(1).m_name, QStringLiteral("Student002, Pupil"));
    EXPECT_EQ(Student(2).m_name, QStringLiteral("Young, Ann"));
    EXPECT_EQ(Student(3).m_name, QStringLiteral("Zane, Bo"));
    EXPECT_TRUE(window.Doc().IsModified());
    EXPECT_EQ(window.Env().prompt().FileRequests().at(0).filter, QStringLiteral("Data Files (*.csv *.txt)"));
}

// A file the reader refuses is named to the teacher and leaves the class as it was.
TEST_F(ImportCommands, ARefusedFileIsSaidAndChangesNothing)
{
    Import({}, ID_IMPORT_STUDENT_INFORMATION, "student_id,last_name,first_name\r\n58,\"Smith,Ann\r\n59,Jones,Bo\r\n");
    // The two escaped bytes are U+03A9 in UTF-8. The escape ends at "m" because that is no
    // hexadecimal digit; a letter from a to f there would be read as part of it.
    Import({}, ID_IMPORT_STUDENT_NAMES, "Lee, Al\r\n\xCE\xA9mega, Bo\r\n");
    // Not even "Lee, Al" from the good first line is taken: one bad line refuses the whole file.
    EXPECT_TRUE(Student(2).m_name.isEmpty());
    EXPECT_FALSE(window.Doc().IsModified());
    const auto& messages = window.Env().prompt().Messages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].text, QStringLiteral("A quote opened on line 2 of the file is not closed. Nothing was imported."));
    EXPECT_EQ(messages[1].text,
        QStringLiteral("The character \"\u03a9\" (U+03A9) in line 2 of the file cannot be stored in a class file. "
                       "Nothing was imported."));
}

TEST_F(ImportCommands, StudentInformationShowsUnknownHeadingsThenAsksBeforeReplacing)
{
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Import Student Information"));
        // Only "grade" is shown as unknown; the other headings are recognised despite the leading
        // space and the capitals.
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("1174"))->text(), QStringLiteral("grade"));
        d->accept();
    });
    // ID 102 belongs to row 1, so the import asks before John Smith replaces that student. ID 200
    // matches nobody and takes row 2, the first empty one.
    window.Env().prompt().QueueAnswer(Prompt::Answer::Yes);
    Import({}, ID_IMPORT_STUDENT_INFORMATION,
        "student_id, LAST_NAME,First_Name,grade\r\n102,Smith,John,A\r\n200,Young,Ann,B\r\n");
    EXPECT_EQ(Student(1).m_name, QStringLiteral("Smith, John"));
    EXPECT_EQ(Student(2).m_name, QStringLiteral("Young, Ann"));
    EXPECT_EQ(Student(2).m_idNumber, QStringLiteral("200"));
    ASSERT_EQ(window.Env().prompt().Messages().size(), 1U);
    EXPECT_TRUE(window.Env().prompt().Messages()[0].text.contains(QStringLiteral("Student002, Pupil")));
}

TEST_F(ImportCommands, CancelImportingLeavesTheClassAlone)
{
    // The unknown heading "grade" brings up the dialog, and rejecting it must end the import
    // before any row is filled.
    dialogs.Answer([](QDialog* d) { d->reject(); });
    Import({}, ID_IMPORT_STUDENT_INFORMATION, "student_id,last_name,grade\r\n300,Young,A\r\n");
    EXPECT_TRUE(Student(2).m_name.isEmpty());
    EXPECT_FALSE(window.Doc().IsModified());
}

TEST_F(ImportCommands, ThePartnerRosterNamesTheClassAndAddsItsStudents)
{
    // One file holds two sections, each with its own line of headings: the first gives the class
    // and term names, the second the students.
    Import({}, ID_IMPORT_OXLANE,
        "#Class Header\r\nSection Name,Section_id,Period,Grading Period\r\nAlgebra,S-1,3rd,Fall\r\n"
        "#Student Header\r\nLast,First,Student_id,Telephone Number\r\nYoung,Ann,300,555-0300\r\n");
    EXPECT_EQ(window.Doc().m_info.className, QStringLiteral("Algebra"));
    EXPECT_EQ(window.Doc().m_info.termName, QStringLiteral("Fall"));
    EXPECT_EQ(Student(2).m_name, QStringLiteral("Young, Ann"));
    EXPECT_EQ(Student(2).m_phone, QStringLiteral("555-0300"));
}

TEST_F(ImportCommands, TheDistrictFileImportsTheCheckedClassNumbers)
{
    // Twenty tab-separated fields: class number 2nd, ID 3rd, name 4th, telephone 20th.
    const auto line = [](const char* classNumber, const char* id, const char* name) {
        // Filler in the other sixteen fields would show up in a student if the import read the
        // wrong position.
        QByteArrayList fields(20, QByteArray("x"));
        fields[1] = classNumber;
        fields[2] = id;
        fields[3] = name;
        fields[19] = "555-0100";
        return fields.join('\t') + "\r\n";
    };
    dialogs.Answer([](QDialog* d) {
        // The three lines carry class numbers 3, 5 and 3, so the repeated one must give a single
        // box.
        EXPECT_EQ(d->findChildren<QCheckBox*>().size(), 2);
        // This box stands for class 5: its one student arrives, and row 3 stays empty because both
        // students of class 3 are left out.
        d->findChild<QCheckBox*>(QStringLiteral("5001"))->setChecked(true);
        d->accept();
    });
    Import({}, ID_IMPORT_TVUSD_STUDENTS, line("3", "301", "Young, Ann") + line("5", "501", "Zane, Bo") + line("3", "302", "Ames, Cy"));
    EXPECT_EQ(Student(2).m_name, QStringLiteral("Zane, Bo"));
    EXPECT_EQ(Student(2).m_idNumber, QStringLiteral("501"));
    EXPECT_EQ(Student(2).m_phone, QStringLiteral("555-0100"));
    EXPECT_TRUE(Student(3).m_name.isEmpty());
}

TEST_F(ImportCommands, ALessonBecomesANewColumnDescribedInAssignmentInformation)
{
    // Three dialogs follow one another: subject, category, then assignment information. The
    // subject list is accepted as it opens.
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->findChild<QListWidget*>(QStringLiteral("6000"))->item(0)->text(), QStringLiteral("Subject"));
        d->accept();
    });
    ChooseCategory(2);
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("1008"))->text(), QStringLiteral("Fractions"));
        // The average of the imported scores: (80 + 90) / 2 = 85.0.
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("1016"))->text(), QStringLiteral("85.0"));
        // This text becomes the new column's heading, while the lesson's title goes into its
        // description.
        d->findChild<QLineEdit*>(QStringLiteral("1012"))->setText(QStringLiteral("L1"));
        d->accept();
    });
    Import({}, ID_IMPORT_LESSON,
        "SessionTitle,First,Last,StudentID,Score\r\nFractions,Pupil,Student001,101,80\r\nFractions,Pupil,Student002,102,90\r\n");
    ASSERT_EQ(window.Category(2).m_columnCount, 3);
    EXPECT_EQ(window.Category(2).HeaderCell(0, 2)->m_text, QStringLiteral("L1"));
    // Neither the file nor the answers above give this value; it is what the import puts there
    // unasked.
    EXPECT_EQ(window.Category(2).HeaderCell(1, 2)->m_text, QStringLiteral("100"));
    EXPECT_EQ(window.Category(2).AssignRecord(2)->m_description, QStringLiteral("Fractions"));
    EXPECT_EQ(Score(2, 0, 2)->m_text, QStringLiteral("80"));
    EXPECT_EQ(Score(2, 1, 2)->m_text, QStringLiteral("90"));
    // The grid shows the category the lesson went into.
    EXPECT_EQ(window.Doc().m_currentCategory, 3);
    // The pane must have moved too. The document holds 3 for what Category() calls 2, so the pane
    // is compared by its category's address.
    EXPECT_EQ(window.Body().Category(), &window.Category(2));
}

TEST_F(ImportCommands, AResultsFileFillsNewColumnsFromTheNamedStudents)
{
    ChooseCategory(1);
    dialogs.Answer([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("1050"))->text(), QStringLiteral("1.0"));
        d->findChild<QLineEdit*>(QStringLiteral("1012"))->setText(QStringLiteral("V1"));
        d->findChild<QLineEdit*>(QStringLiteral("1018"))->setText(QStringLiteral("10"));
        d->accept();
    });
    // The file writes the name as "Student002 | Pupil", which must find "Student002, Pupil" in row
    // 1. Q1 and Q2 each need a column, so 2 + 2 = 4.
    Import({}, ID_IMPORT_VOTTARO, "Results\r\nStudent,Q1,Q2\r\nStudent002 | Pupil,7,8\r\n");
    ASSERT_EQ(window.Category(1).m_columnCount, 4);
    EXPECT_EQ(window.Category(1).HeaderCell(0, 2)->m_text, QStringLiteral("V1"));
    EXPECT_EQ(Score(1, 1, 2)->m_text, QStringLiteral("7"));
    EXPECT_EQ(Score(1, 1, 3)->m_text, QStringLiteral("8"));
    // Row 0 has no line in the file, so its new cell exists but stays empty.
    EXPECT_TRUE(Score(1, 0, 2)->m_text.isEmpty());
}

TEST_F(ImportCommands, SpreadsheetScoresAskAboutUnplacedLinesBeforeAddingColumns)
{
    ChooseCategory(1);
    // Answers the question about "nobody", which matches no student; Yes carries on with the lines
    // that do.
    window.Env().prompt().QueueAnswer(Prompt::Answer::Yes);
    // The line starting with 101 is placed by ID number, so its 9 lands in row 0.
    Import({QStringLiteral("&Scores from Spreadsheet (.csv)")}, ID_IMPORT_SCORES_ADD,
        "Algebra,Q9\r\nMax,10\r\n101,9\r\nnobody,5\r\n");
    ASSERT_EQ(window.Env().prompt().Messages().size(), 1U);
    EXPECT_TRUE(window.Env().prompt().Messages()[0].text.contains(QStringLiteral("nobody")));
    ASSERT_EQ(window.Category(1).m_columnCount, 3);
    EXPECT_EQ(window.Category(1).HeaderCell(0, 2)->m_text, QStringLiteral("Q9"));
    EXPECT_EQ(Score(1, 0, 2)->m_text, QStringLiteral("9"));
}

TEST_F(ImportCommands, TheFileDialogCancelledChangesNothing)
{
    ChooseCategory(1);
    // An empty optional stands for the cancelled file dialog. Import() always queues a path, so
    // the item is found and triggered directly here.
    window.Env().prompt().QueueFileName(std::nullopt);
    QAction* item = window.MenuItem({QStringLiteral("&File"), QStringLiteral("&Import"),
                                        QStringLiteral("&Scores from Spreadsheet (.csv)")},
        ID_IMPORT_SCORES_OVERWRITE);
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(window.Category(1).m_columnCount, 2);
    EXPECT_FALSE(window.Doc().IsModified());
}

} // namespace
