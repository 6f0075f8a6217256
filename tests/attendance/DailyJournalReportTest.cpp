#include "attendance/DailyJournalReport.h"

#include "AttendanceClass.h"
#include "attendance/AttendanceEditor.h"
#include "attendance/AttendanceRanges.h"
#include "platform/TextMeasurer.h"
#include "reports/ReportHeader.h"
#include "reports/WrapText.h"

namespace {

const PageMetrics kPage; // ten inches

struct JournalClass : AttendanceClass {
    JournalClass() { SetUp(QDate(2024, 9, 2), QDate(2024, 9, 30)); }
    void Write(int column, const QString& text)
    {
        AttendanceEditor(attendance).SetJournalEntry({ 0, 0, column}, text);
    }
    ReportLayout Layout(int first, int last) const
    {
        return DailyJournalReport::Layout(attendance, { 0, first, last}, FixedWidthMeasurer(8, 16), kPage);
    }
};

} // namespace

TEST(DailyJournalReport, PutsTwoEntriesToARowUnderTheMonthName)
{
    JournalClass c;
    c.Write(1, QStringLiteral("Quiz"));
    c.Write(2, QStringLiteral("Lab\r\nday"));
    c.Write(6, QStringLiteral("Assembly"));
    const ReportLayout layout = c.Layout(0, 20);
    ASSERT_EQ(layout.body.size(), 7u);
    EXPECT_EQ(layout.body[0].text, QStringLiteral("September"));
    EXPECT_EQ(layout.body[1].text, QStringLiteral("Journal entry for Tuesday, 09/03/24"));
    EXPECT_EQ(layout.body[3].text, QStringLiteral("Journal entry for Wednesday, 09/04/24"));
    EXPECT_EQ(layout.body[4].text, QStringLiteral("Lab day")); // one paragraph
    EXPECT_EQ(layout.body[5].text, QStringLiteral("Journal entry for Tuesday, 09/10/24"));
    // Days 2 and 3 side by side, day 7 alone on the next row.
    EXPECT_EQ(layout.body[1].box.top, layout.body[3].box.top);
    EXPECT_LT(layout.body[1].box.left, layout.body[3].box.left);
    EXPECT_EQ(layout.body[5].box.left, layout.body[1].box.left);
    EXPECT_GT(layout.body[5].box.top, layout.body[4].box.bottom);
}

// Lines typed in the window end in CR LF; lines stored by the tool in LF alone. Either way
// the entry prints as one paragraph with its lines' words apart.
TEST(DailyJournalReport, AnEntrysLinesStayApartWhateverTheirLineEnds)
{
    for (const QString& ending : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")}) {
        JournalClass c;
        c.Write(1, QStringLiteral("line one") + ending + QStringLiteral("line two") + ending + ending + QStringLiteral("end"));
        const ReportLayout layout = c.Layout(0, 20);
        ASSERT_EQ(layout.body.size(), 3u);
        EXPECT_EQ(layout.body[2].DrawnLines().join(QLatin1Char('|')), QStringLiteral("line one line two  end"))
            << ending.toStdString();
    }
}

TEST(DailyJournalReport, PrintsTheRangeWithItsLastDayAndNothingBeyond)
{
    JournalClass c;
    for (const int column : { 0, 3, 4, 5})
        c.Write(column, QStringLiteral("Entry %1").arg(column));
    QStringList texts;
    for (const CGBTextCell& item : c.Layout(3, 4).body)
        texts << item.text;
    EXPECT_EQ(texts.filter(QStringLiteral("Entry")), QStringList({"Entry 3", "Entry 4"}));
}

TEST(DailyJournalReport, LongMonthsBreakThePageAndStartTheNextAtTheTop)
{
    JournalClass c;
    for (int column = 0; column < 21; ++column)
        c.Write(column, QString(200, QLatin1Char('x')));
    const ReportLayout layout = c.Layout(0, 20);
    EXPECT_GT(layout.PageCount(), 1);
    const std::vector<CGBTextCell> second = layout.PageItems(2);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front().box.top, 16);
    // However many entries fill the month, every page holds one: the last row ending past
    // the bottom leaves no empty page after it.
    for (int last = 0; last < 21; ++last) {
        const ReportLayout upTo = c.Layout(0, last);
        for (int page = 1; page <= upTo.PageCount(); ++page)
            EXPECT_FALSE(upTo.PageItems(page).empty()) << "entries to " << last << ", page " << page;
    }
}

TEST(DailyJournalReport, SeveralMonthsAreOneReportEachMonthFromANewPage)
{
    AttendanceClass c;
    c.SetUp(QDate(2024, 9, 2), QDate(2024, 10, 31));
    AttendanceEditor(c.attendance).SetJournalEntry({0, 0, 20}, QStringLiteral("Last of September"));
    AttendanceEditor(c.attendance).SetJournalEntry({1, 0, 0}, QStringLiteral("First of October"));
    const FixedWidthMeasurer font(8, 16);
    ReportHeader header;
    header.className = QStringLiteral("Grade 5 Science");
    header.teacher = QStringLiteral("Ms. Rivera");
    header.date = QStringLiteral("December 14, 2026");
    const ReportLayout september = DailyJournalReport::Layout(c.attendance, {0, 20, 20}, font, kPage);
    const ReportLayout both
        = DailyJournalReport::Layout(c.attendance, {{0, 20, 20}, {1, 0, 3}}, header, font, kPage);
    ASSERT_EQ(both.PageCount(), 2);
    const std::vector<CGBTextCell> first = both.PageItems(1);
    const std::vector<CGBTextCell> second = both.PageItems(2);
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(first[2].text, QStringLiteral("Last of September"));
    // October heads its page where September heads the first.
    EXPECT_EQ(second[0].text, QStringLiteral("October"));
    EXPECT_EQ(second[0].box, first[0].box);
    EXPECT_EQ(second[2].text, QStringLiteral("First of October"));
    EXPECT_EQ(both.contentHeight, 2 * september.contentHeight);
    // Page 1 alone carries the date and the header lines, above the first month's name.
    EXPECT_EQ(both.date, header.date);
    EXPECT_FALSE(both.dateOnEveryPage);
    QStringList lines;
    for (const CGBTextCell& item : both.header) {
        lines << item.text;
        EXPECT_LT(item.box.bottom, first[0].box.top) << item.text.toStdString();
    }
    EXPECT_TRUE(lines.join(QLatin1Char('|')).contains(QStringLiteral("Grade 5 Science"))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.join(QLatin1Char('|')).contains(QStringLiteral("Ms. Rivera")));
}

TEST(DailyJournalReport, MonthsWithoutAnEntryInTheRangeLeaveNoPage)
{
    AttendanceClass c;
    c.SetUp(QDate(2024, 9, 2), QDate(2024, 11, 29));
    const FixedWidthMeasurer font(8, 16);
    const std::vector<AttendanceSpan> threeMonths = {{0, 0, 20}, {1, 0, 22}, {2, 0, 20}};
    // No entry at all: the first month's name tells the teacher so, on one page.
    const ReportLayout empty
        = DailyJournalReport::Layout(c.attendance, threeMonths, ReportHeader(), font, kPage);
    ASSERT_EQ(empty.PageCount(), 1);
    ASSERT_EQ(empty.body.size(), 1u);
    EXPECT_EQ(empty.body[0].text, QStringLiteral("September"));
    // Entries in October alone: October's page alone.
    AttendanceEditor(c.attendance).SetJournalEntry({1, 0, 4}, QStringLiteral("Field trip"));
    const ReportLayout october
        = DailyJournalReport::Layout(c.attendance, threeMonths, ReportHeader(), font, kPage);
    ASSERT_EQ(october.PageCount(), 1);
    EXPECT_EQ(october.body.front().text, QStringLiteral("October"));
    EXPECT_EQ(october.body.back().text, QStringLiteral("Field trip"));
}

// A long entry whose row starts near the bottom of a page goes on at the top of the next
// page, line by line: every line prints, in order, and nothing passes a page's end, on a
// tall page and on a short one.
TEST(DailyJournalReport, ALongEntryGoesOnAtTheTopOfTheNextPage)
{
    JournalClass c;
    for (int column = 0; column < 20; ++column)
        c.Write(column, QStringLiteral("Day %1").arg(column));
    QStringList sentences;
    for (int sentence = 1; sentence <= 90; ++sentence)
        sentences << QStringLiteral("Sentence %1.").arg(sentence);
    const QString text = sentences.join(QLatin1Char(' '));
    c.Write(20, text);
    const FixedWidthMeasurer font(8, 16);
    for (const PageMetrics page : { kPage, PageMetrics::FromInches(7) }) {
        const ReportLayout layout = DailyJournalReport::Layout(c.attendance, { 0, 0, 20 }, font, page);
        QStringList printed;
        std::vector<int> pieceTops;
        for (int number = 1; number <= layout.PageCount(); ++number) {
            for (const CGBTextCell& item : layout.PageItems(number)) {
                EXPECT_LE(item.box.bottom, page.pageHeight) << item.text.toStdString() << ", page " << number;
                if (item.text != text)
                    continue;
                printed << item.lines;
                pieceTops.push_back(item.box.top);
            }
        }
        EXPECT_EQ(printed, WrapText(text, 200, font, WrapRule::Words)) << page.pageHeight;
        EXPECT_TRUE(printed.last().endsWith(QStringLiteral("Sentence 90.")));
        ASSERT_GE(pieceTops.size(), 2u) << page.pageHeight;
        for (std::size_t piece = 1; piece < pieceTops.size(); ++piece)
            EXPECT_EQ(pieceTops[piece], 16) << "piece " << piece;
    }
}
