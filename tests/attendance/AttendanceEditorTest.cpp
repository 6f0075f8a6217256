/*
 * Exercises AttendanceEditor on a class of three students with one month set up. Each test makes
 * its changes through the editor, then reads the marks back from the document and checks the
 * modified flag. The flag is cleared between steps, so that it tells whether the next call changed
 * anything. Cells are written as month, row and column, and codes as an index into the class's
 * list.
 */
#include "AttendanceClass.h"

#include "attendance/AttendanceCodeChange.h"
#include "attendance/AttendanceEditor.h"
#include "records/AttendanceCodes.h"

namespace {

// September 2024 with Monday to Friday: column 0 is Monday the 2nd, column 5 Monday the 9th.
struct EditorClass : AttendanceClass {
    AttendanceEditor editor{attendance};

    EditorClass()
    {
        // The base class is complete by now, so attendance can be set up here; the flag is cleared
        // afterwards because the set-up is not part of any test.
        SetUp(QDate(2024, 9, 2), QDate(2024, 9, 30));
        doc.SetModified(false, false);
    }
    QDate Day(int column) const { return DayOf(Month(0), column); }
    QString At(int row, int column) const { return MarkOn(row, Day(column)); }
};

} // namespace

TEST(AttendanceEditor, GivenCodesMergeIntoTheDaysMark)
{
    EditorClass c;
    EXPECT_TRUE(c.editor.GiveCode({0, 1, 2}, 0));
    EXPECT_TRUE(c.doc.IsModified());
    // Code 3 joins code 0 in the same mark, separated by a blank, so the student still has one
    // record for the day.
    EXPECT_TRUE(c.editor.GiveCode({0, 1, 2}, 3));
    EXPECT_EQ(c.At(1, 2), QStringLiteral("Exc Abs Unexc Tardy"));
    EXPECT_EQ(c.doc.m_students[1]->m_attendance.size(), 1u);

    c.doc.SetModified(false, false);
    // Each cell is just outside in one respect: rows run from 0 to 2, the month's 21 weekdays are
    // columns 0 to 20, and month 0 is the only one.
    const AttendanceCell outside[] = {{0, 3, 2}, {0, -1, 2}, {0, 1, 21}, {1, 1, 2}, {-1, 1, 2}};
    for (const AttendanceCell& cell : outside)
        EXPECT_FALSE(c.editor.GiveCode(cell, 0));
    // The six default codes have the indexes 0 to 5.
    EXPECT_FALSE(c.editor.GiveCode({0, 1, 2}, 6));
    EXPECT_FALSE(c.editor.GiveCode({0, 1, 2}, -1));
    EXPECT_FALSE(c.doc.IsModified());
}

TEST(AttendanceEditor, DeleteCodeRemovesTheMarkAndMarksTheClassModified)
{
    EditorClass c;
    c.editor.GiveCode({0, 0, 4}, 1);
    c.doc.SetModified(false, false);
    // The day before has no mark, so there is nothing to delete and the class stays unmodified.
    EXPECT_FALSE(c.editor.DeleteCode({0, 0, 3}));
    EXPECT_FALSE(c.doc.IsModified());
    EXPECT_TRUE(c.editor.DeleteCode({0, 0, 4}));
    EXPECT_TRUE(c.At(0, 4).isEmpty());
    EXPECT_TRUE(c.doc.IsModified());
}

TEST(AttendanceEditor, HolidayReplacesEveryMarkOfTheDay)
{
    EditorClass c;
    c.editor.GiveCode({0, 0, 3}, 0);
    c.editor.GiveCode({0, 2, 3}, 4);
    c.editor.GiveCode({0, 2, 4}, 4);
    // The row of the cell does not matter: all three students get "H", whether they had a mark or
    // not. The mark on the next day stays.
    EXPECT_TRUE(c.editor.MarkHoliday({0, 1, 3}));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(c.At(row, 3), QStringLiteral("H"));
    EXPECT_EQ(c.At(2, 4), QStringLiteral("Warrant Abs"));
}

TEST(AttendanceEditor, EmptyCellsPresentAddsThePresentCodeOnce)
{
    EditorClass c;
    c.editor.GiveCode({0, 1, 0}, 0);
    // Works on the whole column, whichever row is named, and leaves the second student's mark
    // alone.
    EXPECT_TRUE(c.editor.MarkEmptyPresent({0, 0, 0}));
    EXPECT_EQ(c.At(0, 0), QStringLiteral("Present"));
    EXPECT_EQ(c.At(1, 0), QStringLiteral("Exc Abs"));
    EXPECT_EQ(c.At(2, 0), QStringLiteral("Present"));
    EXPECT_TRUE(c.editor.MarkEmptyPresent({0, 0, 1}));
    // Two days were filled, yet "Present" was added to the class's six codes only once, which
    // makes seven.
    EXPECT_EQ(c.doc.m_attendance.codes.count(QStringLiteral("Present")), 1);
    EXPECT_EQ(c.doc.m_attendance.codes.size(), 7);
    // The profile keeps the list it had.
    EXPECT_EQ(LoadAttendanceCodes(c.env.profile()), DefaultAttendanceCodes());
    c.doc.SetModified(false, false);
    // The earlier call left no empty cell in this column, so a second one changes nothing and says
    // so.
    EXPECT_FALSE(c.editor.MarkEmptyPresent({0, 0, 1}));
    EXPECT_FALSE(c.doc.IsModified());
}

TEST(AttendanceEditor, FillsCopyTheCellsCodeAlongItsRowOrDownItsColumn)
{
    using Cells = std::vector<std::pair<int, int>>; // row, column
    struct Case {
        AttendanceEditor::Fill fill;
        Cells filled;
        Cells untouched;
    };
    // All fills start from row 1, column 0, a Monday. ThisDay takes the later Mondays, five
    // columns apart; Right takes the later days of the row; Down takes the rows below, here only
    // row 2.
    const Case cases[] = {
        {AttendanceEditor::Fill::ThisDay, {{1, 5}, {1, 10}, {1, 15}, {1, 20}}, {{1, 1}, {1, 6}, {2, 0}}},
        {AttendanceEditor::Fill::Right, {{1, 1}, {1, 2}, {1, 5}, {1, 20}}, {{2, 0}, {2, 1}}},
        {AttendanceEditor::Fill::Down, {{2, 0}}, {{1, 1}, {2, 1}}},
    };
    for (const Case& k : cases) {
        // A new class for each case, so that one fill's marks do not show up in the next.
        EditorClass c;
        c.editor.GiveCode({0, 1, 0}, 2);
        c.editor.GiveCode({0, 1, 5}, 0);
        c.doc.SetModified(false, false);
        EXPECT_TRUE(c.editor.FillFrom({0, 1, 0}, k.fill));
        EXPECT_TRUE(c.doc.IsModified());
        // Only the end is compared, because column 5 already held "Exc Abs" and keeps it in front
        // of the filled code.
        for (const auto& [row, column] : k.filled)
            EXPECT_TRUE(c.At(row, column).endsWith(QStringLiteral("Exc Tardy"))) << row << "," << column;
        for (const auto& [row, column] : k.untouched)
            EXPECT_TRUE(c.At(row, column).isEmpty()) << row << "," << column;
        // The student above the starting row gets nothing, not even from Down.
        EXPECT_TRUE(c.At(0, 0).isEmpty());
    }
    // A day that had a mark gets the code after a blank.
    EditorClass merged;
    merged.editor.GiveCode({0, 1, 0}, 2);
    merged.editor.GiveCode({0, 1, 5}, 0);
    merged.editor.FillFrom({0, 1, 0}, AttendanceEditor::Fill::ThisDay);
    EXPECT_EQ(merged.At(1, 5), QStringLiteral("Exc Abs Exc Tardy"));

    EditorClass c;
    // An empty cell has no code to copy, so each fill answers false and leaves both the marks and
    // the flag alone.
    for (const auto fill : {AttendanceEditor::Fill::ThisDay, AttendanceEditor::Fill::Right, AttendanceEditor::Fill::Down})
        EXPECT_FALSE(c.editor.FillFrom({0, 0, 0}, fill));
    EXPECT_FALSE(c.doc.IsModified());
    EXPECT_TRUE(c.doc.m_students[1]->m_attendance.empty());
}

TEST(AttendanceEditor, JournalEntriesAndCodeChangesMarkTheClassModified)
{
    EditorClass c;
    EXPECT_TRUE(c.editor.SetJournalEntry({0, 0, 7}, QStringLiteral("Quiz")));
    // The entry is kept on the day's column and not with a student, so it is one text for the
    // whole class.
    EXPECT_EQ(c.Month(0).DayColumn(7)->m_extraText, QStringLiteral("Quiz"));
    EXPECT_TRUE(c.doc.IsModified());
    c.doc.SetModified(false, false);
    // The same text again is no change, and column 99 is not in the month; both are refused
    // without touching the flag.
    EXPECT_FALSE(c.editor.SetJournalEntry({0, 0, 7}, QStringLiteral("Quiz")));
    EXPECT_FALSE(c.editor.SetJournalEntry({0, 0, 99}, QStringLiteral("Quiz")));
    EXPECT_FALSE(c.doc.IsModified());

    c.editor.GiveCode({0, 0, 1}, 0);
    // Unlike the "Present" code added by MarkEmptyPresent, a changed list goes to the profile as
    // well as the class.
    ChangeAttendanceCodes(c.attendance, {QStringLiteral("Absent")}, &c.env.profile());
    EXPECT_EQ(c.doc.m_attendance.codes, QStringList{"Absent"});
    EXPECT_EQ(LoadAttendanceCodes(c.env.profile()), QStringList{"Absent"});
    EXPECT_TRUE(c.doc.IsModified());
    // A mark holds the text of its code, not an index, so it outlives the removal of that code
    // from the list.
    EXPECT_EQ(c.At(0, 1), QStringLiteral("Exc Abs"));
}
