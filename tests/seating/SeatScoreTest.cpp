/*
 * Tests how a seat splits a student's name, how it shows a score and how an edited score gets back
 * into the class. The name test needs only a bare student record; the score tests build a class of
 * one category and one column and work on its cells. The shown text is rounded and carries marks
 * while the stored text does not, so the editing test follows both.
 */
#include "seating/SeatScore.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "seating/ClassroomSeat.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(ClassroomSeat, SplitsTheStudentsNameIntoFirstAndLast)
{
    struct Case {
        QString name, first, last;
    };
    // With a comma the last name comes first; without one the name is split at the space, and a
    // single word becomes the last name. The word of 20 letters is cut to its first 15.
    const Case cases[] = {
        {QStringLiteral("Smith, Anna"), QStringLiteral("Anna"), QStringLiteral("Smith")},
        {QStringLiteral("Anna Smith"), QStringLiteral("Anna"), QStringLiteral("Smith")},
        {QStringLiteral("Cher"), QString(), QStringLiteral("Cher")},
        {QStringLiteral("Abcdefghijklmnopqrst"), QString(), QStringLiteral("Abcdefghijklmno")},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        CGBStudentRecord student;
        student.m_name = c.name;
        ClassroomSeat seat;
        // The result tells whether there is a name to show: it is false for a student with an
        // empty name, just as for no student at all.
        EXPECT_EQ(seat.SetStudent(&student), !c.name.isEmpty());
        EXPECT_EQ(seat.firstName, c.first) << c.name.toStdString();
        EXPECT_EQ(seat.lastName, c.last) << c.name.toStdString();
    }
    ClassroomSeat empty;
    EXPECT_FALSE(empty.SetStudent(nullptr));
}

class SeatScoreTest : public ::testing::Test
{
protected:
    // Category 1, column 0, maximum 20; row r holds the score of case r.
    std::unique_ptr<CGDoc> Class(const QStringList& scores, DisplayMode mode, int decimals)
    {
        ClassBuilder builder;
        // Out of 20, each point is worth 5 percent, so 17 points are 85 percent and 18 are 90.
        builder.Students(int(scores.size())).Categories(1).Assignments(1).NoScores().Maximum(1, 0, QStringLiteral("20"));
        for (int row = 0; row < scores.size(); ++row)
            builder.Score(1, row, 0, scores[row]);
        auto doc = builder.Build();
        doc->m_decimalPlaces = decimals;
        Category(*doc).m_displayMode = mode;
        return doc;
    }
    static CGBCategory& Category(const CGDoc& doc) { return *doc.SubjectInFront()->m_categories[1]; }

    // Returns the text a seat shows for the student in this row. It also checks that the cell
    // handed back is the category's own, since an edit is stored through that cell.
    QString Shown(CGDoc& doc, int row)
    {
        // The placeholder exposes a call that never sets the text; starting from an empty string
        // would hide that for an empty score.
        QString text = QStringLiteral("unchanged");
        CGBCellRecord* cell = nullptr;
        EXPECT_TRUE(SeatScore::AssignmentText(doc, doc.SubjectInFront(), *doc.m_students[std::size_t(row)], 1, 0, text, cell));
        EXPECT_EQ(cell, Category(doc).Cell(row, 0));
        return text;
    }

    TestEnvironment env;
};

TEST_F(SeatScoreTest, ShowsTheScoreByTheCategorysDisplayMode)
{
    struct Case {
        DisplayMode mode;
        int decimals;
        QString score;
        bool late, incomplete;
        QString shown;
    };
    // Decimals apply to numbers only: e passes through as it is, and an empty score stays empty
    // instead of turning into 0.00. The late and incomplete marks are appended after the score is
    // formatted, so 18 of 20 becomes A- and then A- -i.
    const Case cases[] = {
        {DISPLAY_POINTS, 2, QStringLiteral("17.5"), false, false, QStringLiteral("17.50")},
        {DISPLAY_POINTS, 2, QStringLiteral("e"), false, false, QStringLiteral("e")},
        {DISPLAY_POINTS, 2, QString(), false, false, QString()},
        {DISPLAY_POINTS, 0, QStringLiteral("17"), true, false, QStringLiteral("17 -L")},
        {DISPLAY_PERCENTS, 0, QStringLiteral("17"), false, false, QStringLiteral("85%")},
        {DISPLAY_LETTERS, 0, QStringLiteral("18"), false, false, QStringLiteral("A-")},
        {DISPLAY_LETTERS, 0, QStringLiteral("18"), false, true, QStringLiteral("A- -i")},
    };
    for (const Case& c : cases) {
        auto doc = Class({c.score}, c.mode, c.decimals);
        CGBCellRecord* cell = Category(*doc).Cell(0, 0);
        cell->m_late = c.late;
        cell->m_incomplete = c.incomplete;
        EXPECT_EQ(Shown(*doc, 0), c.shown) << c.score.toStdString() << " mode " << c.mode;
    }
    // Without a maximum every mode falls back to the points.
    for (const DisplayMode mode : {DISPLAY_PERCENTS, DISPLAY_LETTERS}) {
        auto doc = Class({QStringLiteral("17")}, mode, 1);
        // Header row 1 holds the maximum. With it empty there is nothing to work out a percentage
        // from, so 17 appears as points with one decimal.
        Category(*doc).HeaderCell(1, 0)->m_text.clear();
        EXPECT_EQ(Shown(*doc, 0), QStringLiteral("17.0"));
    }
}

TEST_F(SeatScoreTest, TheEditorOpensWithTheStoredTextAndStoresOnlyAChange)
{
    // The seat rounds 17.456 to 17.5 and adds the late mark. The editor must not open with that
    // text, or closing it unchanged would lose digits and put the mark into the score.
    auto doc = Class({QStringLiteral("17.456")}, DISPLAY_POINTS, 1);
    CGBCellRecord& cell = *Category(*doc).Cell(0, 0);
    cell.m_late = 1;
    EXPECT_EQ(Shown(*doc, 0), QStringLiteral("17.5 -L"));
    EXPECT_EQ(SeatScore::StoredText(cell), QStringLiteral("17.456"));
    // Starting from an unmodified document shows that storing the same text leaves the flag clear
    // and that only the real change to 19 sets it.
    doc->SetModified(false, false);
    EXPECT_FALSE(SeatScore::Store(*doc, cell, QStringLiteral("17.456")));
    EXPECT_EQ(cell.m_text, QStringLiteral("17.456"));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(SeatScore::Store(*doc, cell, QStringLiteral("19")));
    EXPECT_EQ(cell.m_text, QStringLiteral("19"));
    EXPECT_TRUE(doc->IsModified());

    // In percents the editor holds the percent and the points follow it.
    auto percents = Class({QStringLiteral("17")}, DISPLAY_PERCENTS, 0);
    CGBCellRecord& percent = *Category(*percents).Cell(0, 0);
    // 17 of 20 is 85 percent, written with four decimals. Getting that same text back counts as no
    // change, while 50% is accepted with its sign and becomes 50 percent of 20, stored as 10.0000
    // points.
    EXPECT_EQ(SeatScore::StoredText(percent), QStringLiteral("85.0000"));
    EXPECT_FALSE(SeatScore::Store(*percents, percent, QStringLiteral("85.0000")));
    EXPECT_TRUE(SeatScore::Store(*percents, percent, QStringLiteral("50%")));
    EXPECT_EQ(percent.m_text, QStringLiteral("10.0000"));
}

TEST_F(SeatScoreTest, TypedCharactersAreCheckedAgainstTheScale)
{
    auto doc = Class({QStringLiteral("1234567890")}, DISPLAY_POINTS, 0);
    CGBStudentRecord& student = *doc->m_students[0];
    const CGBCellRecord* cell = Category(*doc).Cell(0, 0);
    using T = SeatScore::Typed;
    // The cell's text is at its length limit: every character is checked all the same.
    EXPECT_EQ(SeatScore::CheckTypedChar(doc->SubjectInFront(), &student, cell, QLatin1Char('7')), T::Accept);
    // A letter grade is accepted even though the category shows points. A letter that the scale
    // does not know is reported as Invalid, whereas a bracket or a tab is simply dropped.
    EXPECT_EQ(SeatScore::CheckTypedChar(doc->SubjectInFront(), &student, cell, QLatin1Char('A')), T::Accept);
    EXPECT_EQ(SeatScore::CheckTypedChar(doc->SubjectInFront(), &student, cell, QLatin1Char('z')), T::Invalid);
    EXPECT_EQ(SeatScore::CheckTypedChar(doc->SubjectInFront(), &student, cell, QLatin1Char('(')), T::Drop);
    EXPECT_EQ(SeatScore::CheckTypedChar(doc->SubjectInFront(), &student, cell, QLatin1Char('\t')), T::Drop);
    // Without a cell even a digit is dropped, and the same holds for an archived student.
    EXPECT_EQ(SeatScore::CheckTypedChar(doc->SubjectInFront(), &student, nullptr, QLatin1Char('7')), T::Drop);
    student.m_archived = 1;
    EXPECT_EQ(SeatScore::CheckTypedChar(doc->SubjectInFront(), &student, cell, QLatin1Char('7')), T::Drop);
}
