/*
 * Checks the report on one assignment column in both its forms: the laid-out items used for screen
 * and print, and the web page. The tests build a small class in memory, change single records
 * where a case needs it, and wrap the class in a request. LayoutOf and Rows then give the layout
 * as plain texts per student, while HtmlOf gives the finished markup. Every test creates its
 * TestEnvironment before the class, so the environment is destroyed after it.
 */
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/TextMeasurer.h"
#include "reports/AssignmentReport.h"
#include "reports/CGBHTMLFile.h"
#include "reports/ReportHeader.h"
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const FixedWidthMeasurer kFont(7, 15);

// A class of one category whose first column has the maximum 10 and the given scores.
std::unique_ptr<CGDoc> ClassWithScores(const QStringList& scores)
{
    // Only the first column gets a maximum and scores. The second stays empty, but it exists,
    // which is why column 1 is valid and column 2 is not in the test of valid requests.
    ClassBuilder builder;
    builder.Students(int(scores.size())).Categories(1).Assignments(2).NoScores().Maximum(1, 0, QStringLiteral("10"));
    for (int row = 0; row < scores.size(); ++row)
        builder.Score(1, row, 0, scores[row]);
    return builder.Build();
}

// One student's row as shown. percent and letter stay empty when the layout has no such items;
// sortValue and top come from the name item.
struct RowTexts {
    QString name, score, percent, letter;
    int sortValue = 0;
    int top = 0;
};

// The student rows of a body list, in list order.
std::vector<RowTexts> Rows(const std::vector<CGBTextCell>& body)
{
    // Relies on the list order name, score, percent, letter: each RowName item must be followed
    // directly by its score.
    std::vector<RowTexts> rows;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i].kind != CellKind::RowName)
            continue;
        RowTexts row{body[i].text, body[i + 1].text, {}, {}, body[i].sortValue, body[i].box.top};
        // A standards-based class has no percent or letter items, so the item two places on
        // belongs to the next row. Comparing the tops keeps that row's texts out of this one.
        if (i + 3 < body.size() && body[i + 2].box.top == body[i].box.top) {
            row.percent = body[i + 2].text;
            row.letter = body[i + 3].text;
        }
        rows.push_back(row);
    }
    return rows;
}

// Matches the whole text, trailing blanks included, and returns the first hit or null. The pointer
// leads into items, so the list must outlive it.
const CGBTextCell* Find(const std::vector<CGBTextCell>& items, const QString& text)
{
    for (const CGBTextCell& cell : items) {
        if (cell.text == text)
            return &cell;
    }
    return nullptr;
}

// Takes the expected letter from the subject's own scale, so the tests do not depend on where its
// grade limits lie. The colour is needed for the call and then dropped.
QString LetterFor(const CGDoc& doc, float percent)
{
    QString letter;
    std::uint32_t colour = 0;
    doc.SubjectInFront()->PercentToLetter(percent, letter, colour);
    return letter;
}

ReportLayout LayoutOf(const CGDoc& doc, const ReportRequest& options = {}, PageMetrics page = {})
{
    const AssignmentReport report(RequestOf(doc, options));
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(report.IsValid());
    return report.Layout(kFont, page);
}

QString HtmlOf(const CGDoc& doc, const ReportRequest& options = {})
{
    CGBHTMLFile html;
    // WriteHtml writes the report's content only; the page's opening and closing tags come from
    // the calls around it.
    html.BeginPage();
    AssignmentReport(RequestOf(doc, options)).WriteHtml(html);
    html.EndPage();
    return html.GetHtml();
}

// Every body item of every printed page lies within the page.
void ExpectPagesFit(const ReportLayout& layout, const PageMetrics& page)
{
    // Pages are numbered from 1, so the last page is PageCount() itself.
    for (int p = 1; p <= layout.PageCount(); ++p) {
        for (const CGBTextCell& cell : layout.PageItems(p))
            EXPECT_LE(cell.box.bottom, page.pageHeight) << "page " << p << ": " << cell.text.toStdString();
    }
}

} // namespace

TEST(AssignmentReport, RowsShowScorePercentAndLetter)
{
    TestEnvironment env;
    // One student for each kind of mark: a score (8 of 10 is 80.0%), an excused mark and an empty
    // score.
    auto doc = ClassWithScores({QStringLiteral("8"), QStringLiteral("e"), QString()});
    const ReportLayout layout = LayoutOf(*doc);
    const auto rows = Rows(layout.body);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Student001, Pupil"));
    EXPECT_EQ(rows[0].score, QStringLiteral("8"));
    EXPECT_EQ(rows[0].percent, QStringLiteral("80.0%"));
    EXPECT_EQ(rows[0].letter, LetterFor(*doc, 80));
    EXPECT_EQ(rows[0].sortValue, 8);
    // An excused mark shows as typed, with no percent or letter, and ranks last.
    EXPECT_EQ(rows[1].score, QStringLiteral("e"));
    EXPECT_TRUE(rows[1].percent.isEmpty());
    EXPECT_TRUE(rows[1].letter.isEmpty());
    EXPECT_EQ(rows[1].sortValue, 0);
    // An empty score counts as 0 while missing work is not excused.
    EXPECT_EQ(rows[2].percent, QStringLiteral("0.0%"));
    EXPECT_EQ(rows[2].letter, LetterFor(*doc, 0));

    // Find compares whole texts, so the blanks at the end of these labels, and the one before the
    // colon of the percent average, are part of what is checked.
    for (const char* label : {"Assignment Category:  ", "Assignment Name:  ", "Maximum Points:  ", "Class Average:  ",
             "Percent Average :  ", "Score:  ", "Percent", "Grade"})
        EXPECT_NE(Find(layout.body, QString::fromLatin1(label)), nullptr) << label;
    EXPECT_NE(Find(layout.body, QStringLiteral("10")), nullptr);
}

TEST(AssignmentReport, ALetterScoreClearsItsScoreAndTheScoreHeading)
{
    TestEnvironment env;
    auto doc = ClassWithScores({QStringLiteral("8"), QStringLiteral("B")});
    const ReportLayout layout = LayoutOf(*doc);
    // A single letter in the column removes the heading for all rows. The excused mark in the test
    // above does not, so it is the letter grade that counts and not merely a text that is no
    // number.
    EXPECT_EQ(Find(layout.body, QStringLiteral("Score:  ")), nullptr);
    const auto rows = Rows(layout.body);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[1].score.isEmpty());
    // The letter still yields a percent, though the score itself is not shown.
    EXPECT_FALSE(rows[1].percent.isEmpty());
}

TEST(AssignmentReport, ExcusedMissingWorkHasNoRowOnScreenAndNoPercentOrLetterOnThePage)
{
    TestEnvironment env;
    auto doc = ClassWithScores({QStringLiteral("8"), QString()});
    ReportRequest options;
    options.excuseMissing = true;
    // Two students, one row: the student with no score is left out of the layout.
    EXPECT_EQ(Rows(LayoutOf(*doc, options).body).size(), 1u);

    const QString excused = HtmlOf(*doc, options);
    // The web page keeps that student's row, so the check needs the exact markup of an empty cell,
    // three times over for score, percent and letter.
    const QString empty = QStringLiteral("<TD ALIGN=\"LEFT\"><FONT SIZE = \"-1\"></TD>");
    EXPECT_TRUE(excused.contains(QStringLiteral("Student002, Pupil</TD>") + empty + empty + empty + QStringLiteral("</TR>")));
    EXPECT_FALSE(excused.contains(QStringLiteral(">0.0%<")));

    // The same class without the option counts the empty score as 0, which shows that the check
    // above fails if the option is ignored.
    EXPECT_TRUE(HtmlOf(*doc).contains(QStringLiteral(">0.0%<")));
}

TEST(AssignmentReport, SortAndRankTradePlacesButKeepHeadingsNotesAndPageBreaks)
{
    TestEnvironment env;
    auto doc = ClassWithScores({QStringLiteral("3"), QStringLiteral("e"), QStringLiteral("9"), QString(), QStringLiteral("7")});
    // Names, numbers and scores all run in different orders, and one name and one number are
    // empty, so each ordering below gives its own sequence.
    const QStringList names = {QStringLiteral("delta"), QStringLiteral("Alpha"), QStringLiteral("charlie"), QString(), QStringLiteral("bravo")};
    const QStringList ids = {QStringLiteral("5"), QStringLiteral("x"), QStringLiteral("12"), QStringLiteral("3"), QString()};
    for (int i = 0; i < 5; ++i) {
        doc->m_students[std::size_t(i)]->m_name = names[i];
        doc->m_students[std::size_t(i)]->m_idNumber = ids[i];
    }
    doc->SubjectInFront()->Category(1)->AssignRecord(0)->m_reportText = QStringLiteral("Bring a pencil.");
    // A short page puts page breaks among the rows.
    const PageMetrics page{260};
    const ReportLayout plain = LayoutOf(*doc, {}, page);
    // Without at least one page break the comparison of breaks below would prove nothing.
    ASSERT_GT(plain.PageCount(), 1);

    // Lays the class out in the given order and returns name=score for each row. Joining the two
    // shows that a score moves together with its student.
    const auto orderOf = [&](ReportRequest::Order order, bool numbers) {
        ReportRequest options;
        options.order = order;
        options.showNumbers = numbers;
        const ReportLayout sorted = LayoutOf(*doc, options, page);
        EXPECT_EQ(sorted.body.size(), plain.body.size());
        for (std::size_t i = 0; i < plain.body.size(); ++i) {
            EXPECT_EQ(sorted.body[i].IsPageBreak(), plain.body[i].IsPageBreak()) << i;
            // Ordering swaps the contents of the rows between fixed places: item i keeps its box
            // whatever student it shows, so page breaks found for one order hold for all.
            EXPECT_EQ(sorted.body[i].box, plain.body[i].box) << i;
        }
        EXPECT_EQ(sorted.body.back().kind, CellKind::List);
        EXPECT_NE(Find(sorted.body, QStringLiteral("Bring a pencil.")), nullptr);
        QStringList shown;
        for (const RowTexts& row : Rows(sorted.body))
            shown << row.name + QLatin1Char('=') + row.score;
        return shown;
    };
    using Order = ReportRequest::Order;
    // By score 9, 7, 3; the excused mark and the missing score follow in class order.
    EXPECT_EQ(orderOf(Order::Ranked, false), QStringList({"charlie=9", "bravo=7", "delta=3", "Alpha=e", "="}));
    EXPECT_EQ(orderOf(Order::Sorted, false), QStringList({"Alpha=e", "bravo=7", "charlie=9", "delta=3", "="}));
    // With numbers shown, sorting goes by their value from the highest: 12, 5, 3. As text, 3 would
    // come before 5. The x and the empty number have no value and come last, in class order.
    EXPECT_EQ(orderOf(Order::Sorted, true), QStringList({"12=9", "5=3", "3=", "x=e", "=7"}));
    EXPECT_EQ(orderOf(Order::Document, true), QStringList({"5=3", "x=e", "12=9", "3=", "=7"}));
}

TEST(AssignmentReport, LaterPagesKeepEveryRowWithinThePageAndPrintEachOnce)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(200).Categories(1).Assignments(3).Build();
    for (const int inches : {10, 9}) {
        const PageMetrics page = PageMetrics::FromInches(inches);
        const ReportLayout layout = LayoutOf(*doc, {}, page);
        // Asks for several later pages, since a row lost or repeated at a page break would not
        // show on a single page.
        ASSERT_GT(layout.PageCount(), 3);
        ExpectPagesFit(layout, page);
        // A multiset keeps duplicates, so a row printed on two pages is counted twice where a set
        // would hide it.
        std::multiset<int> printed;
        for (int p = 1; p <= layout.PageCount(); ++p) {
            for (const CGBTextCell& cell : layout.PageItems(p)) {
                if (cell.kind == CellKind::RowName)
                    printed.insert(cell.student);
            }
        }
        // The total rules out extra rows, and the count for each student rules out one row missing
        // while another is doubled.
        ASSERT_EQ(printed.size(), 200u);
        for (int student = 0; student < 200; ++student)
            EXPECT_EQ(printed.count(student), 1u) << student;
    }
}

TEST(AssignmentReport, TheGradingScalePrintsOnceAfterTheLastRow)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(200).Categories(1).Assignments(3).Build();
    const ReportLayout layout = LayoutOf(*doc);
    // The scale has to stand among the body items, so the header may hold no item of its kind.
    for (const CGBTextCell& cell : layout.header)
        EXPECT_NE(cell.kind, CellKind::List);
    const auto last = layout.PageItems(layout.PageCount());
    std::size_t lastRow = 0;
    std::size_t scale = 0;
    int scaleItems = 0;
    // Notes the place of the last student row and of the scale, and counts the scales, so one pass
    // shows both that it is single and that it follows the rows.
    for (std::size_t i = 0; i < layout.body.size(); ++i) {
        if (layout.body[i].kind == CellKind::RowName)
            lastRow = i;
        if (layout.body[i].kind == CellKind::List) {
            scale = i;
            ++scaleItems;
        }
    }
    EXPECT_EQ(scaleItems, 1);
    EXPECT_GT(scale, lastRow);
    EXPECT_EQ(last.back().kind, CellKind::List);
    // The scale is kept as wrapped lines, so they are joined before looking at how the text
    // begins.
    EXPECT_TRUE(last.back().lines.join(QString()).startsWith(QStringLiteral("Grading Scale: ")));
}

TEST(AssignmentReport, LongDescriptionsAndNotesWrapWithinThePage)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(40).Categories(1).Assignments(2).Build();
    CGBAssignRecord* record = doc->SubjectInFront()->Category(1)->AssignRecord(0);
    // 42 characters six times over make 252, too long for one line.
    record->m_description = QStringLiteral("A very long description of the assignment ").repeated(6);
    record->m_reportText = QStringLiteral("Notes that run on and on and on for a long while. ").repeated(30)
        + QStringLiteral("\r\nA second paragraph.");
    const PageMetrics page = PageMetrics::FromInches(10);
    const ReportLayout layout = LayoutOf(*doc, {}, page);

    const CGBTextCell* name = nullptr;
    for (const CGBTextCell& cell : layout.body) {
        // No item may reach further right than 493, the description and the notes included.
        EXPECT_LE(cell.box.right, 41 + 450 + 2) << cell.text.toStdString();
        // The item of kind FullName holds the assignment's description here.
        if (cell.kind == CellKind::FullName)
            name = &cell;
    }
    ASSERT_NE(name, nullptr);
    EXPECT_GT(name->lines.size(), 1);
    // Joining the lines with nothing between them gives back the description, so wrapping neither
    // drops the blank at a break nor adds a character.
    EXPECT_EQ(name->lines.join(QString()), record->m_description);
    ExpectPagesFit(layout, page);
    // The rows start below the wrapped description.
    EXPECT_GT(Rows(layout.body).front().top, name->box.bottom);
}

TEST(AssignmentReport, AStandardsBasedClassShowsTheLevelAlone)
{
    TestEnvironment env;
    auto doc = ClassWithScores({QStringLiteral("3"), QStringLiteral("2")});
    // The flag is set before the layout is made, because the report reads it then to choose its
    // labels and columns.
    doc->m_standardsBased = true;
    const ReportLayout layout = LayoutOf(*doc);
    EXPECT_NE(Find(layout.body, QStringLiteral("Standard: ")), nullptr);
    EXPECT_NE(Find(layout.body, QStringLiteral("Proficiency Level: ")), nullptr);
    for (const char* absent : {"Maximum Points:  ", "Percent Average :  ", "Percent", "Grade"})
        EXPECT_EQ(Find(layout.body, QString::fromLatin1(absent)), nullptr) << absent;
    // With only a name and a level per row, the item two places after the first name is the second
    // student's, on another line, so Rows leaves the percent empty.
    EXPECT_EQ(Rows(layout.body)[0].percent, QString());

    const QString html = HtmlOf(*doc);
    EXPECT_TRUE(html.contains(QStringLiteral("Assignment Category:  ")));
    EXPECT_TRUE(html.contains(QStringLiteral("Proficiency Level")));
    // The web page spells this label with a capital V, unlike the layout. The test of the web page
    // below finds it in an ordinary class, so its absence here means something.
    EXPECT_FALSE(html.contains(QStringLiteral("Percent AVerage")));
}

TEST(AssignmentReport, TheWebPageCarriesTheHeaderTheTableTheNotesAndTheScale)
{
    TestEnvironment env;
    auto doc = ClassWithScores({QStringLiteral("8"), QStringLiteral("6")});
    // The name holds an apostrophe, an ampersand and angle brackets, each of which must reach the
    // page as an entity.
    doc->m_students[0]->m_name = QStringLiteral("O'Neil & <Co>");
    doc->SubjectInFront()->Category(1)->AssignRecord(0)->m_reportText = QStringLiteral("Line one\r\nLine two");
    AppState::Global().teacherName = QStringLiteral("Ms. Lee");
    const QString html = HtmlOf(*doc);
    // The average is that of 80% and 60%. The notes have their line breaks turned into BR tags and
    // stand inside the table, just before it closes, with the scale after it.
    const QStringList inOrder = {QStringLiteral("March 05, 2024<BR>\n"), QStringLiteral("Built Class    <BR>\n"),
        QStringLiteral("Ms. Lee    "), QStringLiteral("Percent AVerage:  70%<BR>\n"),
        QStringLiteral("O&#39;Neil &amp; &lt;Co&gt;</TD>"), QStringLiteral("80.0%"), QStringLiteral("<BR>Line one<BR>\nLine two<BR>\n</TABLE>"),
        QStringLiteral("Grading Scale: ")};
    qsizetype at = 0;
    for (const QString& piece : inOrder) {
        const qsizetype found = html.indexOf(piece, at);
        EXPECT_GE(found, 0) << piece.toStdString();
        // Each search starts where the last piece was found, which enforces the order. A piece
        // that is not found gives -1, and max then keeps the old place so that the rest are still
        // checked.
        at = std::max(at, found);
    }
}

TEST(AssignmentReport, TheFileNameDropsReservedCharacters)
{
    TestEnvironment env;
    auto doc = ClassWithScores({QStringLiteral("8")});
    doc->SubjectInFront()->Category(1)->AssignRecord(0)->m_description = QStringLiteral("Quiz 1/2: <Ch*3>?\"|^\\");
    // Slash, colon, angle brackets, asterisk, question mark, quote, bar, caret and backslash go,
    // while blanks stay: the description shrinks to "Quiz 12 Ch3", and "Report.html" is added to
    // it.
    EXPECT_EQ(AssignmentReport(RequestOf(*doc)).FileName(), QStringLiteral("Quiz 12 Ch3Report.html"));
}

TEST(AssignmentReport, OnlyARealCategoryAndAnExistingColumnMakeAReport)
{
    TestEnvironment env;
    auto doc = ClassWithScores({QStringLiteral("8")});
    // Asks IsValid directly, since LayoutOf expects a valid report and would fail the test for the
    // others.
    const auto valid = [&](int category, int column) {
        ReportRequest options;
        options.category = category;
        options.column = column;
        return AssignmentReport(RequestOf(*doc, options)).IsValid();
    };
    EXPECT_TRUE(valid(1, 1));
    EXPECT_FALSE(valid(0, 0)); // the Summary
    // The class has one category, so 1 is the highest number that names one.
    EXPECT_FALSE(valid(2, 0));
    EXPECT_FALSE(valid(1, 2));
    EXPECT_FALSE(valid(1, -1));
}

TEST(AssignmentReport, MissingCellsAndStudentRecordsAreEmptyRows)
{
    TestEnvironment env;
    auto doc = ClassWithScores({QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("4")});
    CGBCategory& category = *doc->SubjectInFront()->Category(1);
    // Cells lie row by row, at row * m_columnCount + column.
    category.m_cells[std::size_t(1 * category.m_columnCount)].reset(); // row 1, column 0
    doc->m_students[2].reset();
    const auto rows = Rows(LayoutOf(*doc).body);
    // The student without a record gets no row at all, while the one without a cell keeps hers and
    // is treated as having an empty score: 0.0%, as missing work is not excused.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[1].score.isEmpty());
    EXPECT_EQ(rows[1].percent, QStringLiteral("0.0%"));
    EXPECT_TRUE(HtmlOf(*doc).contains(QStringLiteral("Student002, Pupil")));
}
