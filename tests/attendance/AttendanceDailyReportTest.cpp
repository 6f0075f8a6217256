/*
 * Checks the report of one day's marks by its texts and the positions of its cells. Marks are
 * given through AttendanceEditor, then AttendanceDailyReport lays out the document for a date
 * written as text. A measurer of fixed width keeps the positions independent of the fonts
 * installed.
 */
#include "attendance/AttendanceDailyReport.h"

#include "AttendanceClass.h"
#include "attendance/AttendanceEditor.h"
#include "platform/TextMeasurer.h"

namespace {

QStringList Texts(const std::vector<CGBTextCell>& items)
{
    QStringList texts;
    for (const CGBTextCell& item : items)
        texts << item.text;
    return texts;
}

} // namespace

TEST(AttendanceDailyReport, ListsTheStudentsWithAMarkThatDayInClassOrder)
{
    AttendanceClass c(4);
    c.SetUp(QDate(2024, 9, 2), QDate(2024, 9, 30));
    AttendanceEditor editor(c.attendance);
    // A cell is month, row and column, and column 2 is Wednesday the 4th. The fourth student is
    // marked before the second, so the expected order shows that the report follows the class and
    // not the order of marking.
    editor.GiveCode({ 0, 3, 2}, 0);
    editor.GiveCode({ 0, 1, 2}, 1);
    editor.GiveCode({ 0, 1, 2}, 5); // merged into the day's mark
    editor.GiveCode({ 0, 2, 3}, 0); // another day
    const FixedWidthMeasurer font(8, 16);

    const ReportLayout day
        = AttendanceDailyReport::Layout(c.doc, QStringLiteral("September 04, 2024"), false, font);
    ASSERT_EQ(day.header.size(), 1u);
    EXPECT_EQ(day.header[0].text, QStringLiteral("Attendance Report:  September 04, 2024"));
    EXPECT_EQ(day.header[0].kind, CellKind::StudentTitle);
    // Each student gives two cells, the codes before the name. Students 1 and 3 are left out: one
    // has no mark, the other has one only on the 5th.
    EXPECT_EQ(
        Texts(day.body), QStringList({"Unexc Abs Sch Activity", "Student 2", "Exc Abs", "Student 4"}));
    // Each code stands on its student's line, right of the widest name.
    EXPECT_EQ(day.body[0].box.top, day.body[1].box.top);
    EXPECT_LT(day.body[0].box.top, day.body[2].box.top);
    EXPECT_GT(day.body[0].box.left, day.body[1].box.right);
    // The title is centred over the names and codes.
    const int contentWidth = day.body[0].box.left + 3 + 15 * 8;
    EXPECT_EQ(day.header[0].box.left + 3, (contentWidth - day.header[0].width) / 2);

    // The 6th is a class day without marks, which gives one cell of notice instead of an empty
    // body.
    const ReportLayout none
        = AttendanceDailyReport::Layout(c.doc, QStringLiteral("September 06, 2024"), false, font);
    EXPECT_EQ(Texts(none.body), QStringList({ AttendanceDailyReport::kNoInformation}));
}

TEST(AttendanceDailyReport, ShowsIdNumbersWhenAsked)
{
    AttendanceClass c(2);
    c.SetUp(QDate(2024, 9, 2), QDate(2024, 9, 30));
    c.doc.m_students[1]->SetIdNumber(QStringLiteral("4711"));
    AttendanceEditor(c.attendance).GiveCode({ 0, 1, 0}, 0);
    const ReportLayout day = AttendanceDailyReport::Layout(
        c.doc, QStringLiteral("September 02, 2024"), true, FixedWidthMeasurer());
    // The id number stands in place of the name, and the cell carries it as a number as well.
    EXPECT_EQ(Texts(day.body), QStringList({"Exc Abs", "4711"}));
    EXPECT_EQ(day.body[1].studentId, 4711);
}
