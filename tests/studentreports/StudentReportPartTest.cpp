/*
 * Checks the pieces that student reports share: name splitting, comment merging, the attendance
 * line, the title, page file names and the closing block on paper and on the web page. The text
 * functions are tested first on plain strings or on a class of one student. The closing block is
 * then placed through a page cursor, and its items are compared with positions worked out by hand
 * from the line height. Each test changes its own copy of the class, so no state passes between
 * them.
 */
#include "studentreports/StudentReportPart.h"

#include "document/CGDoc.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CGBStudentRecord.h"
#include "platform/TextMeasurer.h"
#include "records/AttendanceCodes.h"
#include "reports/CGBHTMLFile.h"
#include "reports/PageCursor.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRequest.h"
#include "support/ClassBuilder.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPartLine = 10;
const FixedWidthMeasurer kPartFont(6, kPartLine);

using Names = StudentReportPart::Names;
using Page = StudentReportPart::Page;
using AttendanceShown = StudentReportPart::AttendanceShown;

// Sets only the code and no date, which is enough for the attendance line because it counts codes
// over all marks. The student takes ownership of the mark.
void Mark(CGBStudentRecord& student, const QString& code)
{
    auto mark = std::make_unique<CGBAttendanceRecord>();
    mark->m_code = code;
    student.m_attendance.push_back(std::move(mark));
}

// A class of one student "Smith, Ann" with the default attendance codes and a comment bank.
std::unique_ptr<CGDoc> PartClass()
{
    auto doc = ClassBuilder().Students(1).Categories(1).Assignments(1).Build();
    doc->m_attendance.codes = DefaultAttendanceCodes();
    // Comment 2 is left without text between filled ones, so a test can choose an empty comment,
    // and comment 3 shows whether something not chosen slips in.
    doc->m_reports.standardComments[0] = QStringLiteral("first.name is a pleasure to have in class.");
    doc->m_reports.standardComments[1] = QStringLiteral("Dear first.name last.name, and again first.name.");
    doc->m_reports.standardComments[3] = QStringLiteral("Not chosen.");
    doc->m_students[0]->m_name = QStringLiteral("Smith, Ann");
    doc->m_students[0]->m_idNumber = QStringLiteral("1234");
    return doc;
}

} // namespace

TEST(StudentReportPart, SplitsStoredNamesForTheCommentFields)
{
    // A comma puts the last name first; without one the first space divides the name, so "Mary Jo
    // Lee" gives "Mary" and "Jo Lee". A name that cannot be divided becomes the last name, cut to
    // 15 characters: the 21 letters end at "o". A space at the very start does not divide, so "
    // Ann" stays whole.
    const struct {
        const char* stored;
        const char* first;
        const char* last;
    } cases[] = {
        { "Smith, Ann", "Ann", "Smith" },
        { "Ann Smith", "Ann", "Smith" },
        { "Mary Jo Lee", "Mary", "Jo Lee" },
        { "Cher", "", "Cher" },
        { "Abcdefghijklmnopqrstu", "", "Abcdefghijklmno" },
        { "", "", "" },
        { " Ann", "", " Ann" },
    };
    for (const auto& c : cases) {
        const Names names = StudentReportPart::SplitName(QString::fromUtf8(c.stored));
        EXPECT_EQ(names.first, QString::fromUtf8(c.first)) << c.stored;
        EXPECT_EQ(names.last, QString::fromUtf8(c.last)) << c.stored;
    }
}

TEST(StudentReportPart, MergesEveryPlaceholderOnceFromLeftToRight)
{
    // The names are given as first, then last. An empty first name leaves its place empty, which
    // is why "Cher, " ends in a comma and a space.
    const struct {
        const char* comment;
        Names names;
        const char* merged;
    } cases[] = {
        { "Dear first.name last.name", { "Ann", "Smith" }, "Dear Ann Smith" },
        { "first.name and first.name", { "Ann", "Smith" }, "Ann and Ann" },
        { "last.name, first.name", { "", "Cher" }, "Cher, " },
        // Inserted names are not searched again, so a name holding a field cannot loop.
        { "first.name!", { "first.name", "x" }, "first.name!" },
        { "first.name last.name", { "last.name", "first.name" }, "last.name first.name" },
        { "no fields", { "Ann", "Smith" }, "no fields" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            StudentReportPart::MergeNames(QString::fromUtf8(c.comment), c.names), QString::fromUtf8(c.merged))
            << c.comment;
}

TEST(StudentReportPart, ChosenCommentsFollowTheSwitchesAndSkipEmptyOnes)
{
    auto doc = PartClass();
    CGBStudentRecord& ann = *doc->m_students[0];
    ann.m_commentFlags = { 1, 1, 1 }; // comment 2 is empty; the switches end before comment 3
    EXPECT_EQ(StudentReportPart::ChosenComments(*doc, ann),
        QStringList({ "Ann is a pleasure to have in class.", "Dear Ann Smith, and again Ann." }));

    // Forty switches with only the last one on: a class file may hold more switches than the bank
    // has comments, and the extra ones must not be read as comments.
    ann.m_commentFlags = std::vector<std::int16_t>(40, 0);
    ann.m_commentFlags[39] = 1; // past the bank: ignored
    EXPECT_TRUE(StudentReportPart::ChosenComments(*doc, ann).isEmpty());
}

TEST(StudentReportPart, OwnCommentKeepsEveryLineEmptyOnesIncluded)
{
    CGBStudentRecord student;
    // No comment gives no lines, which differs from one empty line and keeps the report from
    // leaving a gap.
    EXPECT_TRUE(StudentReportPart::OwnCommentLines(student).isEmpty());
    student.m_reportComments = QStringLiteral("First sentence.\r\n\r\nSecond sentence.");
    EXPECT_EQ(StudentReportPart::OwnCommentLines(student),
        QStringList({ "First sentence.", "", "Second sentence." }));
    // A break at the end opens one more, empty line, so nothing the teacher typed is lost in the
    // split.
    student.m_reportComments = QStringLiteral("Ends with a break\r\n");
    EXPECT_EQ(StudentReportPart::OwnCommentLines(student), QStringList({ "Ends with a break", "" }));
}

TEST(StudentReportPart, AttendanceLineCountsEveryCodeInListOrder)
{
    auto doc = PartClass();
    CGBStudentRecord& ann = *doc->m_students[0];
    EXPECT_EQ(StudentReportPart::AttendanceLine(*doc, ann), QString()) << "no marks";

    // Of the five marks added here three are counted, two "Exc Abs" and one "Unexc Tardy". Codes
    // without marks are still listed with 0.
    Mark(ann, QStringLiteral("Exc Abs"));
    Mark(ann, QStringLiteral("Unexc Tardy"));
    Mark(ann, QStringLiteral("Exc Abs"));
    Mark(ann, QStringLiteral("Exc Abs Unexc Tardy")); // a day of two codes matches neither
    Mark(ann, QStringLiteral("exc abs")); // codes match exactly
    EXPECT_EQ(StudentReportPart::AttendanceLine(*doc, ann),
        "Attendance:  Exc Abs 2; Unexc Abs 0; Exc Tardy 0; Unexc Tardy 1; Warrant Abs 0; Sch Activity 0; ");

    // Only the heading follows the student's language; the codes are the class's own texts and
    // stay as entered.
    ann.m_secondLanguage = 1;
    EXPECT_TRUE(StudentReportPart::AttendanceLine(*doc, ann).startsWith("Asistencia:  Exc Abs 2; "));

    // The marks are still there, so the empty line comes from the missing codes alone.
    doc->m_attendance.codes.clear();
    EXPECT_EQ(StudentReportPart::AttendanceLine(*doc, ann), QString()) << "no codes";
}

TEST(StudentReportPart, TitleShowsTheNameFirstAndTheIdWhenAsked)
{
    auto doc = PartClass();
    const CGBStudentRecord& ann = *doc->m_students[0];
    EXPECT_EQ(StudentReportPart::ShownName(QStringLiteral("Ann Smith")), "Ann Smith");
    EXPECT_EQ(StudentReportPart::TitleName(*doc, ann), "Ann Smith");
    doc->m_reports.showIdsOnReports = 1;
    EXPECT_EQ(StudentReportPart::TitleName(*doc, ann), "Ann Smith [1234]");

    // Centred by the name's width alone (16 characters of 6 pixels), not the label's.
    const CGBTextCell title
        = StudentReportPart::TitleItem("Student Report", "Ann Smith [1234]", kPartFont, 401, 70);
    EXPECT_EQ(title.text, "Student Report:  Ann Smith [1234]");
    EXPECT_EQ(title.kind, CellKind::StudentTitle);
    EXPECT_EQ(title.width, 96);
    // (401 - 96) / 2 is 152 in whole numbers, so the box runs from 149 to 250 and, one line of 10
    // pixels high, from 70 to 79.
    EXPECT_EQ(title.box, (CellBox { (401 - 96) / 2 - 3, 70, (401 - 96) / 2 + 96 + 2, 70 + kPartLine - 1 }));
}

TEST(StudentReportPart, StudentOfARequestIsOneOfTheClass)
{
    auto doc = PartClass();
    ReportRequest request;
    // A request without a document has no student, so the document must be checked before the row.
    EXPECT_EQ(StudentReportPart::Student(request), nullptr);
    request.doc = doc.get();
    // In a class of one student, row 1 is the first past the end; the value for all students names
    // no single one either.
    for (const int row : { ReportRequest::kAllStudents, 1, 7 }) {
        request.student = row;
        EXPECT_EQ(StudentReportPart::Student(request), nullptr) << row;
    }
    request.student = 0;
    EXPECT_EQ(StudentReportPart::Student(request), doc->m_students[0].get());
}

TEST(StudentReportPart, PageFileNamesAreSafeAndEndAsTheirReport)
{
    // The name is turned first name first, and spaces and commas become underscores: "Bo, Jr
    // Jones" gives two of them after "Bo". The spaces inside "  O'Neil, Ann  " add up to five, two
    // after "Ann", one from joining and two before "O'Neil". Characters that file names do not
    // allow are dropped without a replacement.
    const struct {
        const char* stored;
        Page page;
        const char* file;
    } cases[] = {
        { "Smith, Ann", Page::Report, "Ann_Smith_Report.html" },
        { "Lee, Mary Jo", Page::Attendance, "Mary_Jo_Lee_Attendance_Report.html" },
        { "Ann Smith", Page::MissingAssignments, "Ann_Smith_Missing_Assignment_Report.html" },
        // Only the joined name's ends are trimmed.
        { "  O'Neil, Ann  ", Page::Report, "Ann_____O'Neil_Report.html" },
        { "A/b:c?d\"e<f>g|h*i\\j^k", Page::Report, "Abcdefghijk_Report.html" },
        { "Jones, Bo, Jr", Page::Report, "Bo__Jr_Jones_Report.html" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            StudentReportPart::PageFileName(QString::fromUtf8(c.stored), c.page), QString::fromUtf8(c.file))
            << c.stored;
}

namespace {

// Places only the closing block of the first student, from startY down, on a layout with no other
// items, so body[0] is the block's first item. The default page height leaves room for the block
// without a page break.
ReportLayout ClosingOf(
    const CGDoc& doc, const StudentReportPart::Closing& closing, int startY = 100, int pageHeight = 2000)
{
    ReportLayout layout;
    layout.lineHeight = kPartLine;
    PageCursor cursor(layout, PageMetrics { pageHeight }, startY);
    StudentReportPart::PlaceClosing(cursor, kPartFont, doc, *doc.m_students[0], closing);
    // Keeps the cursor's final position, so a test can check the space left after the last item
    // too.
    layout.contentHeight = cursor.y;
    return layout;
}

} // namespace

TEST(StudentReportPart, ClosingBlockStandsInItsOrderAndSpacing)
{
    auto doc = PartClass();
    CGBStudentRecord& ann = *doc->m_students[0];
    Mark(ann, QStringLiteral("Exc Abs"));
    ann.m_commentFlags = { 0, 1 };
    ann.m_reportComments = QStringLiteral("Well done.\r\nKeep going.");

    const ReportLayout layout = ClosingOf(*doc, { .footnote = true });
    ASSERT_EQ(layout.body.size(), 5u);
    const int lh = kPartLine;
    // From 100 the footnote stands at 120, the attendance list at 136 (a line, 1 and half a line
    // further), the chosen comment at 162 after the list's two lines, and the own comment at 182
    // and 192. The block ends at 207.
    int y = 100 + 2 * lh;
    EXPECT_EQ(layout.body[0].text, "*Lowest Score is not included in average.");
    EXPECT_EQ(layout.body[0].kind, CellKind::Label);
    EXPECT_EQ(layout.body[0].box.top, y);
    y += lh + 1 + lh / 2;
    EXPECT_EQ(layout.body[1].kind, CellKind::List);
    EXPECT_EQ(layout.body[1].box.top, y);
    EXPECT_EQ(layout.body[1].box.left, StudentReportPart::kLeft - 3);
    // The attendance list breaks at its last "; ": two lines.
    EXPECT_EQ(layout.body[1].lines.size(), 2);
    y += 2 * lh + 1 + lh / 2;
    EXPECT_EQ(layout.body[2].text, "Dear Ann Smith, and again Ann.");
    EXPECT_EQ(layout.body[2].kind, CellKind::Wrapped);
    EXPECT_EQ(layout.body[2].box.top, y);
    // One line for the chosen comment itself and one left blank before the student's own comment.
    y += lh + lh;
    EXPECT_EQ(layout.body[3].text, "Well done.");
    EXPECT_EQ(layout.body[3].box.top, y);
    EXPECT_EQ(layout.body[4].text, "Keep going.");
    EXPECT_EQ(layout.body[4].box.top, y + lh);
    EXPECT_EQ(layout.contentHeight, y + 2 * lh + lh / 2);
}

TEST(StudentReportPart, AttendanceLineIsShownAsTheReportAsks)
{
    auto doc = PartClass(); // Ann has no marks: her line is empty
    // With no chosen comments and no own comment, the attendance line is the only item that can
    // appear.
    doc->m_students[0]->m_commentFlags.clear();
    // An empty line that is shown still takes up its item and its height, ending at 122 instead of
    // 111. Always ignores whether attendance is set up, WhenSetUp goes by that alone, and
    // WhenNotEmpty leaves the line out even when it is set up.
    const struct {
        AttendanceShown shown;
        bool setUp;
        std::size_t items;
        int end;
    } cases[] = {
        { AttendanceShown::Always, false, 1, 100 + kPartLine + 1 + kPartLine + 1 },
        { AttendanceShown::WhenSetUp, false, 0, 100 + kPartLine + 1 },
        { AttendanceShown::WhenSetUp, true, 1, 100 + kPartLine + 1 + kPartLine + 1 },
        { AttendanceShown::WhenNotEmpty, true, 0, 100 + kPartLine + 1 },
    };
    for (const auto& c : cases) {
        doc->m_attendance.setUp = c.setUp ? 1 : 0;
        const ReportLayout layout = ClosingOf(*doc, { .attendance = c.shown });
        EXPECT_EQ(layout.body.size(), c.items) << int(c.shown) << c.setUp;
        EXPECT_EQ(layout.contentHeight, c.end) << int(c.shown) << c.setUp;
    }
}

TEST(StudentReportPart, LongCommentsWrapAndCarryToTheNextPage)
{
    auto doc = PartClass();
    CGBStudentRecord& ann = *doc->m_students[0];
    // 450-pixel comments hold about 75 characters of 6 pixels a line.
    ann.m_reportComments = QString(QStringLiteral("word ")).repeated(100);
    // From 100 to the page's end at 160 there is room for six lines of 10 pixels at most, while
    // 500 characters at about 75 a line need seven, so at least one break must follow.
    const ReportLayout layout = ClosingOf(*doc, { .attendance = AttendanceShown::WhenNotEmpty }, 100, 160);
    int lines = 0;
    int breaks = 0;
    // Page breaks are items of the body themselves, so they are counted apart from the lines of
    // text.
    for (const CGBTextCell& item : layout.body) {
        breaks += item.IsPageBreak() ? 1 : 0;
        lines += item.IsPageBreak() ? 0 : int(item.lines.size());
        EXPECT_LE(item.text.size(), 500);
    }
    EXPECT_GE(lines, 7);
    EXPECT_GE(breaks, 1);
    EXPECT_EQ(layout.PageCount(), breaks + 1);
}

TEST(StudentReportPart, WebPageClosingWritesLinesCommentsAndFootnote)
{
    auto doc = PartClass();
    CGBStudentRecord& ann = *doc->m_students[0];
    Mark(ann, QStringLiteral("Exc Abs"));
    // The name holds characters with a meaning in HTML and a letter outside ASCII. It reaches the
    // page through a merged comment, so the escaping must cover the inserted name as well as the
    // comment's own text.
    ann.m_name = QStringLiteral("Smith, <Zo\u00EB>");
    ann.m_commentFlags = { 1 };
    ann.m_reportComments = QStringLiteral("A & B\r\n\r\nC");

    CGBHTMLFile html;
    html.BeginPage();
    StudentReportPart::WriteClosing(html, *doc, ann, true);
    // Comparing the whole page fixes the order too: attendance, chosen comment, own comment,
    // footnote.
    EXPECT_EQ(html.GetHtml().toStdString(),
        "<HTML><BODY>\n"
        "Attendance:  Exc Abs 1; Unexc Abs 0; Exc Tardy 0; Unexc Tardy 0; Warrant Abs 0; Sch Activity 0; "
        "<BR>\n"
        "<BR>"
        "&lt;Zo&#235;&gt; is a pleasure to have in class.<BR>\n"
        "<BR>" // the own comment, its empty line kept
        "A &amp; B<BR>\n"
        "<BR>\n"
        "C<BR>\n"
        "<BR>" // after the chosen comments
        "*Lowest Score is not included in average.<BR>\n"
        "<BR>");
}

TEST(StudentReportPart, WebPageHeaderLinesNameSchoolClassAndTeacher)
{
    ReportHeader header;
    header.date = QStringLiteral("March 05, 2024");
    header.className = QStringLiteral("Algebra");
    header.termName = QStringLiteral("Fall");
    header.teacher = QStringLiteral("Ms. Ames");
    header.phone = QStringLiteral("555-0100");
    // An empty school name must leave out its whole line, not write an empty one; the other name
    // shows that the ampersand is escaped.
    for (const QString& school : { QString(), QStringLiteral("Hill & Dale") }) {
        header.school = school;
        CGBHTMLFile html;
        html.BeginPage();
        header.WriteLines(html);
        const std::string schoolLine = school.isEmpty() ? "" : "Hill &amp; Dale<BR>\n";
        EXPECT_EQ(html.GetHtml().toStdString(),
            "<HTML><BODY>\n" + schoolLine
                + "March 05, 2024<BR>\nAlgebra    <BR>\nFall<BR>\nMs. Ames    555-0100<BR>\n");
    }
}
