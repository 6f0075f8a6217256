/*
 * Checks the text that the roster exports build from the small class, down to quotes, separators
 * and line ends. Each test sets up an environment and a class, adds or changes rows where it needs
 * to, and wraps the class with its front subject in an ExportClass for the export. The results are
 * compared as 8-bit strings, so one Latin-1 character such as \xEB must come out as a single byte.
 */
#include "exchange/ExportClass.h"
#include "exchange/RosterExport.h"
#include "support/TestEnvironment.h"
#include "SmallClass.h"

#include <gtest/gtest.h>

namespace {

// Appends a student row; an empty name and ID make a row that no list writes.
void AddRow(CGDoc& doc, const QString& name, const QString& id = QString())
{
    auto student = std::make_unique<CGBStudentRecord>();
    student->m_name = name;
    // The length is stored apart from the name, so both have to be set together, as SmallClass
    // does for its own students.
    student->m_nameLength = std::int16_t(name.size());
    student->m_idNumber = id;
    doc.m_students.push_back(std::move(student));
    doc.m_studentCount = std::int16_t(doc.m_students.size());
}

} // namespace

TEST(RosterExportTest, RosterNames)
{
    // A name with a comma is split there and loses the space after it. Without a comma the first
    // space ends the first name, so "Mary Ann Smith" gives "Ann Smith" as the last name. A single
    // word stays whole, with no comma added.
    const std::pair<const char*, const char*> cases[] = {{"Smith, John", "Smith,John"}, {"John Smith", "Smith,John"},
        {"Mary Ann Smith", "Ann Smith,Mary"}, {"Cher", "Cher"}, {"Smith,John", "Smith,John"}};
    for (const auto& [name, roster] : cases)
        EXPECT_EQ(RosterExport::RosterName(QString::fromLatin1(name)), QString::fromLatin1(roster)) << name;
}

TEST(RosterExportTest, RosterEndsWithALineEndOnlyAfterAnEmptyLastRow)
{
    TestEnvironment env;
    auto doc = SmallClass(GradingSystem::TotalPoints);
    // The literal is broken before "ez" because a hex escape takes every hex digit that follows,
    // and the e would become part of \xF1.
    const std::string named = "Last,First,StudentID\r\nSmith,John,101\r\n\"O\"\"Brien\",Zo\xEB,\r\nAnn Nu\xF1" "ez,Mary,103";
    EXPECT_EQ(RosterExport::Roster(ExportClass::Of(*doc, doc->SubjectInFront())).toStdString(), named);
    // The ID 104 does not appear, since the row has no name; the only trace of the row is the line
    // end after Nuñez.
    AddRow(*doc, QString(), QStringLiteral("104"));
    EXPECT_EQ(RosterExport::Roster(ExportClass::Of(*doc, doc->SubjectInFront())).toStdString(), named + "\r\n");
}

TEST(RosterExportTest, HandheldFiles)
{
    TestEnvironment env;
    auto doc = SmallClass(GradingSystem::Weighted);
    // Of the two added rows, the first has neither name nor ID and leaves no line, while the
    // second has an ID alone and becomes " | 105".
    AddRow(*doc, QString());
    AddRow(*doc, QString(), QStringLiteral("105"));
    const ExportClass cls = ExportClass::Of(*doc, doc->SubjectInFront());
    EXPECT_EQ(RosterExport::HandheldStudentList(cls).toStdString(),
        "Algebra 1\r\n\r\n"
        "Smith | John | 101\r\n"
        "\"O\"\"Brien | Zo\xEB | \"\r\n"
        "Mary Ann Nu\xF1" "ez | 103\r\n"
        " | 105");
    EXPECT_EQ(RosterExport::HandheldAssignments(cls, 1).toStdString(),
        "\"Algebra 1\",\"A1\",\"Q \"\"2\"\"\",\r\n"
        "\"Homework, daily\",\"10\",\"15\",\r\n"
        "Smith | John | 101,9,e,\r\n"
        "\"O\"\"Brien | Zo\xEB | \",,,\r\n"
        "Mary Ann Nu\xF1" "ez | 103,B+,,\r\n"
        " | 105,,,\r\n");
    // Category 0 is the summary, which has no assignments of its own to list.
    EXPECT_TRUE(RosterExport::HandheldAssignments(cls, 0).isEmpty());
}

TEST(RosterExportTest, MailingLabelsEndAddressLinesWithOneLineEnd)
{
    TestEnvironment env;
    auto doc = SmallClass(GradingSystem::TotalPoints);
    doc->m_students[0]->m_parentName = QStringLiteral("Mr. & Mrs. Smith");
    // The addresses cover both kinds of line break, and neither ends with one. The lone \n in the
    // third student's address must come out as \r\n, and each address gets a closing line end.
    doc->m_students[0]->m_address = QStringLiteral("12 Elm St\r\nSpringfield, IL");
    doc->m_students[2]->m_address = QStringLiteral("4 Oak Rd\nApt 2");
    EXPECT_EQ(RosterExport::MailingLabels(ExportClass::Of(*doc, doc->SubjectInFront())).toStdString(),
        "Algebra 1 3rd\r\n\r\n"
        "Mr. & Mrs. Smith\r\n12 Elm St\r\nSpringfield, IL\r\n\r\n"
        "Zo\xEB O\"Brien\r\n\r\n\r\n"
        "Mary Ann Nu\xF1" "ez\r\n4 Oak Rd\r\nApt 2\r\n");
}
