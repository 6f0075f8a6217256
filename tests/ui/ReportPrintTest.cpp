/*
 * Prints reports to PDF files and draws them in a pane, then reads back the text or the pixels to
 * see that nothing is lost, doubled or cut off. A report is first laid out in screen pixels, with
 * the font it will be drawn in and, where it breaks into pages, the metrics of the paper. That one
 * layout then goes to the printer or the pane, so the tests can hold the output against the
 * layout's own page count and positions. A whole class goes through a run that lays out student
 * after student as one print job. Some tests also keep their output in a folder for people to look
 * at.
 */
#include "PdfPageImage.h"
#include "document/CGDoc.h"
#include "model/CGBAssignRecord.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/JobProgress.h"
#include "reports/AssignmentReport.h"
#include "reports/ClassStatistics.h"
#include "reports/ReportHeader.h"
#include "reports/StudentInfoSheet.h"
#include "reports/TextCellDrawing.h"
#include "reports/ui/CGBReportPane.h"
#include "reports/ui/ReportPainter.h"
#include "reports/ui/ReportPrinter.h"
#include "reports/ui/StudentReportPrint.h"
#include "shell/PageText.h"
#include "studentreports/StudentReportRun.h"
#include "studentreports/SubjectReport.h"
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "support/PdfText.h"
#include "support/StoppingProgress.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The date the tests look for on the pages. It has to agree with the date in the requests that
// RequestOf makes, or the checks for it fail on each report.
const QString kDate = QStringLiteral("March 05, 2024");

// The layout is kept beside the path of its PDF, so a test can compare the pages that were planned
// with the pages that came out.
struct PrintedReport {
    ReportLayout layout;
    QString pdf;
};

// A PDF printer on the paper, with or without a page range.
std::unique_ptr<QPrinter> PdfPrinter(const QString& path, QPageSize::PageSizeId paper, int from = 0, int to = 0)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(paper));
    // Half an inch on each side leaves 10 of the 11 inches of a Letter page for the report. The
    // layouts are made for this area.
    printer->setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    // Pages count from 1, so a from of 0 means no range and the whole report is printed. The
    // printer just stores the range; leaving out the other pages is up to the code that prints.
    if (from > 0) {
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(from, to);
    }
    return printer;
}

// Lays the assignment report out for the printer's page and prints it.
PrintedReport PrintAssignmentReport(const CGDoc& doc, const QString& path, QPageSize::PageSizeId paper, int from = 0, int to = 0)
{
    const ReportFont font = ReportFont::FromProfile(nullptr);
    auto printer = PdfPrinter(path, paper, from, to);
    const AssignmentReport report(RequestOf(doc));
    // The metrics come from the very printer that prints, so the page breaks suit its paper. The
    // font measured here must also be the one passed to Print, or the texts would not fit the
    // cells laid out for them.
    PrintedReport printed{report.Layout(FontMeasurer(font.font), ReportPrinter::MetricsFor(*printer)), path};
    // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns one. After a failure the caller still gets the layout and the path.
    EXPECT_TRUE(ReportPrinter::Print(*printer, printed.layout, font, {.batchMode = true}));
    return printed;
}

// Where the screenshots and PDFs of these tests are kept to be looked at.
QString ShotPath(const QString& name)
{
    QString dir = qEnvironmentVariable("MARKLOW_SCREENSHOT_DIR");
    // Without the environment variable the files go to a folder under the system's temporary
    // directory. It is created on demand, and a folder that already exists is fine.
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("marklow-report-shots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

// The Student Report of every student of the class printed as Print Class prints it, each
// report as it is laid out; whether anything was printed.
bool PrintEveryStudent(CGDoc& doc, QPrinter& printer, JobProgress* progress = nullptr)
{
    // One flag for each student, all set, as if no one had been unchecked in the dialog. The flags
    // must match the students in number and order.
    StudentReportRun run(doc, {&SubjectReport::Kind()}, std::vector<bool>(doc.m_students.size(), true), RequestOf(doc));
    // Decide has to come before printing. When it returns false there is nothing to print, and the
    // printer is not touched.
    if (!run.Decide(nullptr))
        return false;
    return StudentReportPrint(printer, ReportFont::FromProfile(nullptr)).Print(run, {.batchMode = true}, progress);
}

int Occurrences(const QString& text, const QString& what)
{
    return int(text.count(what));
}

} // namespace

TEST(ReportPrint, EveryRowPrintsOnceAndTheScaleOnceAtTheEndOnLetterAndA4)
{
    TestEnvironment env;
    // 200 students are enough to fill more than three pages on both papers, so there are pages in
    // the middle that are neither first nor last.
    auto doc = ClassBuilder().Students(200).Categories(1).Assignments(3).Build();
    doc->CalculateGrades(false);
    doc->SubjectInFront()->Category(1)->AssignRecord(0)->m_reportText = QStringLiteral("Graded on effort.");
    QTemporaryDir dir;
    for (const auto paper : {QPageSize::Letter, QPageSize::A4}) {
        const PrintedReport printed = PrintAssignmentReport(*doc, dir.filePath(QStringLiteral("report.pdf")), paper);
        const int pages = printed.layout.PageCount();
        ASSERT_GT(pages, 3);
        ASSERT_EQ(PdfPageCount(printed.pdf), pages);
        QString all;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfPageText(printed.pdf, page);
            EXPECT_TRUE(text.contains(kDate)) << "page " << page;
            // Comparing with page == 1 tests both directions: the class name must be on the first
            // page and must be missing from the others. The grading scale below is held to the
            // last page in the same way.
            EXPECT_EQ(text.contains(QStringLiteral("Built Class")), page == 1) << "page " << page;
            EXPECT_EQ(text.contains(QStringLiteral("Grading Scale:")), page == pages) << "page " << page;
            all += text;
        }
        for (int student = 1; student <= 200; ++student) {
            // The number is padded to three digits, so student 7 is looked for as "Student007,
            // Pupil".
            const QString name = QStringLiteral("Student%1, Pupil").arg(student, 3, 10, QLatin1Char('0'));
            // Exactly one: a row lost at a page break would give 0, and a row printed at the foot
            // of one page and again at the top of the next would give 2.
            EXPECT_EQ(Occurrences(all, name), 1) << name.toStdString() << " paper " << int(paper);
        }
        EXPECT_EQ(Occurrences(all, QStringLiteral("Grading Scale:")), 1);
        EXPECT_EQ(Occurrences(all, QStringLiteral("Graded on effort.")), 1);
    }
}

TEST(ReportPrint, APageRangePrintsThosePagesAsTheyStandInTheWholeReport)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(120).Categories(1).Assignments(2).Build();
    doc->CalculateGrades(false);
    QTemporaryDir dir;
    const PrintedReport whole = PrintAssignmentReport(*doc, dir.filePath(QStringLiteral("whole.pdf")), QPageSize::Letter);
    // The range below asks for page 2, so the whole report must have one.
    ASSERT_GE(whole.layout.PageCount(), 2);
    // QFile::copy doesn't overwrite, so the file of an earlier run has to go first or the old one
    // would stay.
    QFile::remove(ShotPath(QStringLiteral("assignment-report.pdf")));
    QFile::copy(whole.pdf, ShotPath(QStringLiteral("assignment-report.pdf")));
    const PrintedReport second = PrintAssignmentReport(*doc, dir.filePath(QStringLiteral("second.pdf")), QPageSize::Letter, 2, 2);
    EXPECT_EQ(PdfPageCount(second.pdf), 1);
    // The only page of the new file is compared with page 2 of the full one. Its page breaks and
    // header must be those of the whole report, not of a report that starts at that page.
    EXPECT_EQ(PdfPageText(second.pdf, 1), PdfPageText(whole.pdf, 2));
    // Printing the same report again gives the same pages.
    const PrintedReport again = PrintAssignmentReport(*doc, dir.filePath(QStringLiteral("again.pdf")), QPageSize::Letter);
    for (int page = 1; page <= whole.layout.PageCount(); ++page)
        EXPECT_EQ(PdfPageText(again.pdf, page), PdfPageText(whole.pdf, page)) << page;
}

// A whole-class print lays each report out as the printer takes it: the page range still
// counts the pages of the whole job, and a stop part-way abandons the job, leaving the file
// printed to as it was.
TEST(ReportPrint, AWholeClassPrintStreamsItsReportsAsOneJob)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(4).Categories(1).Assignments(2).Build();
    doc->CalculateGrades(false);
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    // The printer is a temporary that lives until the end of this statement, so it is gone, and
    // the PDF finished, before the next line reads the file.
    ASSERT_TRUE(PrintEveryStudent(*doc, *PdfPrinter(whole, QPageSize::Letter)));
    ASSERT_EQ(PdfPageCount(whole), 4);
    for (int page = 1; page <= 4; ++page)
        EXPECT_TRUE(PdfPageText(whole, page).contains(QStringLiteral("Student%1").arg(page, 3, 10, QLatin1Char('0')))) << page;

    const QString middle = dir.filePath(QStringLiteral("middle.pdf"));
    // Pages 2 and 3 of the job are the second and third student, as each report takes one page. A
    // range counted anew for each report would print nothing here, since none of them has a second
    // page.
    ASSERT_TRUE(PrintEveryStudent(*doc, *PdfPrinter(middle, QPageSize::Letter, 2, 3)));
    ASSERT_EQ(PdfPageCount(middle), 2);
    EXPECT_EQ(PdfPageText(middle, 1), PdfPageText(whole, 2));
    EXPECT_EQ(PdfPageText(middle, 2), PdfPageText(whole, 3));
    // The job has four pages, so a range from 5 to 6 leaves nothing to print. That counts as not
    // printed, and no empty file may be left behind.
    EXPECT_FALSE(PrintEveryStudent(*doc, *PdfPrinter(dir.filePath(QStringLiteral("none.pdf")), QPageSize::Letter, 5, 6)));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.pdf"))));

    // Stopped at the third student, after two pages were printed.
    const QByteArray before = [&whole] {
        QFile file(whole);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    StoppingProgress progress(2);
    EXPECT_FALSE(PrintEveryStudent(*doc, *PdfPrinter(whole, QPageSize::Letter), &progress));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old file must survive byte for byte, so a job can't write straight over its target; the
    // result may take its place only once the job is complete.
    EXPECT_EQ(file.readAll(), before);
    // The two files are whole.pdf and middle.pdf. A third would be a leftover of the stopped job
    // or of the empty range.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

TEST(ReportPrint, TheStudentInformationSheetPrintsEveryStudentAndTheDateOnPageOneOnly)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(40).Build();
    // The address has two lines. Looking for Riverton at the end shows that the text after the
    // line break is printed too.
    doc->m_students[3]->m_address = QStringLiteral("12 Elm Road\r\nRiverton");
    QTemporaryDir dir;
    const QString path = ShotPath(QStringLiteral("student-information.pdf"));
    auto printer = PdfPrinter(path, QPageSize::Letter);
    const ReportFont font = ReportFont::FromProfile(nullptr);
    const ReportLayout layout = StudentInfoSheet::Layout(RequestOf(*doc), FontMeasurer(font.font), ReportPrinter::MetricsFor(*printer));
    ASSERT_TRUE(ReportPrinter::Print(*printer, layout, font, {.batchMode = true}));
    ASSERT_EQ(PdfPageCount(path), layout.PageCount());
    QString all;
    for (int page = 1; page <= layout.PageCount(); ++page) {
        const QString text = PdfPageText(path, page);
        // Unlike the assignment report, which repeats the date on each page, this sheet has it on
        // the first page alone.
        EXPECT_EQ(text.contains(kDate), page == 1) << page;
        all += text;
    }
    for (int student = 1; student <= 40; ++student)
        EXPECT_EQ(Occurrences(all, QStringLiteral("Student%1, Pupil").arg(student, 3, 10, QLatin1Char('0'))), 1) << student;
    EXPECT_TRUE(all.contains(QStringLiteral("Riverton")));
}

TEST(ReportPrint, ClassStatisticsPrintOnOnePage)
{
    TestEnvironment env;
    // One weight for each of the three categories. They add up to 100, which is where the expected
    // 100.0% comes from beside the three single weights.
    auto doc = ClassBuilder().Students(12).Categories(3).Assignments(4).Weighted({50, 30, 20}).Build();
    doc->CalculateGrades(false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stats.pdf"));
    auto printer = PdfPrinter(path, QPageSize::Letter);
    const ReportFont font = ReportFont::FromProfile(nullptr);
    // This layout takes no page metrics, so it can't break to suit the paper; the check for one
    // page shows that it fits on Letter.
    const ReportLayout layout = ClassStatistics::Layout(RequestOf(*doc), FontMeasurer(font.font));
    ASSERT_TRUE(ReportPrinter::Print(*printer, layout, font, {.batchMode = true}));
    EXPECT_EQ(PdfPageCount(path), 1);
    const QString text = PdfPageText(path, 1);
    for (const char* expected : {"Grade", "Weight:", "50.0%", "30.0%", "20.0%", "100.0%", "Std Deviation:", "No. Assignments:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

// A print shapes each text once for the whole job and draws a page's texts together; the
// pages look exactly as when every text is drawn on its own, across pages, in a font
// that falls back to another for some letters, right to left, and in an underlined font
// (whose every text has its own line).
TEST(ReportPrint, TextsShapedOnceForTheJobPrintAsEachTextDrawnOnItsOwn)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(70).Categories(1).Assignments(2).Build();
    // The first name mixes accented letters with symbols that a text font may lack, and the second
    // is written right to left. Both are on page 1, where the images are compared.
    doc->m_students[0]->m_name = QStringLiteral("Zoë, Łukasz ✓ ∑");
    doc->m_students[1]->m_name = QStringLiteral("כהן, שרה");
    doc->CalculateGrades(false);
    ReportFont underlined = ReportFont::FromProfile(nullptr);
    underlined.font.setUnderline(true);
    QTemporaryDir dir;
    const QString shaped = dir.filePath(QStringLiteral("shaped.pdf"));
    const QString each = dir.filePath(QStringLiteral("each.pdf"));
    // Each font gets a layout of its own, because the cells are measured with it.
    for (const ReportFont& font : {ReportFont::FromProfile(nullptr), underlined}) {
        const std::string name = font.font.underline() ? "underlined" : "plain";
        auto printer = PdfPrinter(shaped, QPageSize::Letter);
        const ReportLayout layout
            = AssignmentReport(RequestOf(*doc)).Layout(FontMeasurer(font.font), ReportPrinter::MetricsFor(*printer));
        ASSERT_GE(layout.PageCount(), 2);
        ASSERT_TRUE(ReportPrinter::Print(*printer, layout, font, {.batchMode = true}));
        {
            auto eachPrinter = PdfPrinter(each, QPageSize::Letter);
            QPainter painter(eachPrinter.get());
            // The layout is in screen pixels and the printer has far more dots to the inch. At
            // 1200 DPI against a 96 DPI screen, for example, both axes are scaled by 12.5.
            painter.scale(double(eachPrinter->logicalDpiX()) / ReportPrinter::ScreenDpiX(),
                double(eachPrinter->logicalDpiY()) / ReportPrinter::ScreenDpiY());
            // No PageText is passed, so the painter draws each text by itself. This is the plain
            // way that the shared shaping is measured against.
            ReportPainter report(painter, font);
            for (int page = 1; page <= layout.PageCount(); ++page) {
                // A new printer already stands on its first page, so newPage is called from page 2
                // on. Calling it for page 1 as well would put a blank page in front and shift the
                // comparison.
                ASSERT_TRUE(page == 1 || eachPrinter->newPage());
                report.PaintPage(layout, page);
            }
        }
        for (const int page : {1, 2}) {
            const QString shot = QString::fromStdString(name) + QStringLiteral("-%1.png").arg(page);
            const QImage image = PdfPageImage(shaped, page, 150, QStringLiteral("shaped-once-") + shot);
            ASSERT_FALSE(image.isNull());
            // The images must match pixel for pixel, so a text moved by a fraction of a point is
            // enough to fail.
            EXPECT_TRUE(image == PdfPageImage(each, page, 150, QStringLiteral("each-on-its-own-") + shot))
                << name << " page " << page;
            // Equal images don't prove equal text: the letters stored in the PDF for searching and
            // copying could still differ, so they are compared separately.
            EXPECT_EQ(PdfPageText(shaped, page), PdfPageText(each, page)) << name << " page " << page;
        }
        EXPECT_TRUE(PdfPageText(shaped, 1).contains(QStringLiteral("Zoë, Łukasz"))) << name;
    }
}

TEST(ReportPrint, PageMetricsAreAlwaysPositive)
{
    EXPECT_GE(ReportPrinter::DefaultMetrics().pageHeight, ReportPrinter::ScreenDpiY());
    // A paper of no size still gives one inch of height, so code that divides a report into pages
    // never works with a height of zero.
    EXPECT_EQ(PageMetrics::FromInches(0, 0).pageHeight, PageMetrics::kScreenDpi);
    QPrinter letter;
    letter.setPageSize(QPageSize(QPageSize::Letter));
    letter.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    // 11 inches less two margins of half an inch is 10 inches, or 960 pixels on a 96 DPI screen.
    EXPECT_EQ(ReportPrinter::MetricsFor(letter).pageHeight, 10 * ReportPrinter::ScreenDpiY());
}

TEST(ReportPane, ShowsTheHeaderTheDateAndTheBody)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(8).Categories(1).Assignments(2).Build();
    doc->CalculateGrades(false);
    const ReportFont font = ReportFont::FromProfile(nullptr);
    CGBReportPane pane(font);
    pane.resize(500, 600);
    // The pane's own measurer is used, so the cells are as wide as the text the pane will draw.
    pane.SetLayout(AssignmentReport(RequestOf(*doc)).Layout(pane.Measurer(), PageMetrics{}));
    pane.show();
    const QImage shot = pane.grab().toImage();
    // Text is drawn in the header lines and in the rows.
    const auto inked = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 40; x < 450; ++x)
                if (qGray(shot.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    const ReportLayout& layout = pane.Layout();
    EXPECT_TRUE(inked(layout.header.front().box.top, layout.header.front().box.bottom));
    EXPECT_TRUE(inked(layout.dateY, layout.dateY + layout.lineHeight));
    // Three lines are searched, so the check doesn't depend on the very first line of the body
    // holding text.
    EXPECT_TRUE(inked(layout.bodyTop, layout.bodyTop + 3 * layout.lineHeight));
    shot.save(ShotPath(QStringLiteral("assignment-report.png")));
}

// Each line's white box reaches up to the line above: drawn before every text, it leaves
// the descenders of "Priya" and "Gupta" whole on the screen and on a printed page.
// The header's lines, the date's among them, stand on the same lines on the screen and on
// paper: school, date, a blank line, class.
TEST(ReportPane, TheHeaderLinesStandAsTheyPrint)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Categories(1).Assignments(1).Build();
    ReportRequest request = RequestOf(*doc);
    // The header is filled in before the report is made from the request. The school needs a value
    // here because its line is one of those expected to carry ink.
    request.header.school = QStringLiteral("North High");
    request.header.date = kDate;
    CGBReportPane pane(ReportFont::FromProfile(nullptr));
    pane.resize(500, 600);
    pane.SetLayout(AssignmentReport(request).Layout(pane.Measurer(), PageMetrics{}));
    pane.show();
    const ReportLayout& layout = pane.Layout();
    // The image stands in for the paper: wide enough for the date's column plus a page width, with
    // 50 spare pixels below the content.
    QImage page(ReportLayout::kDateX + CGBReportPane::kPageWidth, layout.contentHeight + 50, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        PageText texts;
        ReportPainter(painter, pane.Font(), &texts).PaintPage(layout, 1);
    }
    // The viewport is grabbed and not the whole pane, so a frame around it can't shift the picture
    // against the layout's coordinates.
    const QImage screen = pane.viewport()->grab().toImage();
    // Which of the header's first lines carry ink.
    const auto inkedLines = [&](const QImage& image) {
        QString lines;
        // The bands start 3 pixels down and are one line high. With a line height of 15, the
        // second band covers rows 18 to 32.
        for (int line = 0; line < 4; ++line) {
            bool inked = false;
            for (int y = 3 + line * layout.lineHeight; y < 3 + (line + 1) * layout.lineHeight; ++y)
                for (int x = 40; x < 400; ++x)
                    inked = inked || qGray(image.pixel(x, y)) < 128;
            lines += inked ? QLatin1Char('x') : QLatin1Char('.');
        }
        return lines;
    };
    // One letter a line: school and date carry ink, the third line is blank and the class stands
    // on the fourth. A date drawn one line too low would give "x.xx" or similar.
    EXPECT_EQ(inkedLines(screen), QStringLiteral("xx.x"));
    EXPECT_EQ(inkedLines(page), QStringLiteral("xx.x"));
    screen.save(ShotPath(QStringLiteral("report-header-screen.png")));
    page.save(ShotPath(QStringLiteral("report-header-paper.png")));
}

TEST(ReportPane, KeepsTheDescendersOfEveryLine)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(4).Categories(1).Assignments(2).Build();
    // The name is chosen for its letters that reach below the baseline.
    doc->m_students[0]->m_name = QStringLiteral("Gupta, Priya");
    doc->CalculateGrades(false);
    CGBReportPane pane(ReportFont::FromProfile(nullptr));
    pane.resize(500, 600);
    pane.SetLayout(AssignmentReport(RequestOf(*doc)).Layout(pane.Measurer(), PageMetrics{}));
    pane.show();
    const ReportLayout& layout = pane.Layout();
    const auto row = std::find_if(layout.body.begin(), layout.body.end(),
        [](const CGBTextCell& cell) { return cell.text == QLatin1String("Gupta, Priya"); });
    ASSERT_NE(row, layout.body.end());
    // The same calculation that places text and white box for drawing is asked where this row's
    // text stands, so the test doesn't repeat the arithmetic.
    const CellDrawing drawing = CellDrawing::Of(*row, CellDrawing::List::Body, pane.Measurer(), layout.lineHeight);
    ASSERT_EQ(drawing.texts.size(), 1u);
    const CellDrawing::Text& text = drawing.texts.front();
    const QFontMetrics metrics(pane.Font().font);
    // The top of the text plus the font's ascent is the line the letters stand on; what lies below
    // it is descent.
    const int baseline = text.top + metrics.ascent();
    // The next line's white box reaches up into this line's descent.
    const auto next = std::find_if(layout.body.begin(), layout.body.end(),
        [](const CGBTextCell& cell) { return cell.text == QLatin1String("Student002, Pupil"); });
    ASSERT_NE(next, layout.body.end());
    const int nextTop = CellDrawing::Of(*next, CellDrawing::List::Body, pane.Measurer(), layout.lineHeight).white.top;
    // The test means something only if the boxes overlap. With a baseline at 100 and a descent of
    // 3, the text's last row is 102, so the next box must start at 102 or higher; otherwise there
    // would be no rows to search.
    ASSERT_LE(nextTop, baseline + metrics.descent() - 1);
    // Ink under the next line's box top, where only the descenders of g, p, y and the
    // comma reach.
    const auto descenders = [&](const QImage& image) {
        int inked = 0;
        for (int y = nextTop; y < baseline + metrics.descent(); ++y)
            for (int x = text.x; x < text.x + metrics.horizontalAdvance(text.text); ++x)
                inked += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        return inked;
    };

    const QImage screen = pane.viewport()->grab().toImage();
    // If a row's white box were drawn after the text above it, it would wipe out these pixels and
    // the count would be 0.
    EXPECT_GT(descenders(screen), 0);
    QImage page(ReportLayout::kDateX + CGBReportPane::kPageWidth, layout.contentHeight + 50, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        PageText texts;
        // The printed page is drawn with shared texts, another path than the screen's, so the
        // order of boxes and texts has to hold there as well.
        ReportPainter(painter, pane.Font(), &texts).PaintPage(layout, 1);
    }
    EXPECT_GT(descenders(page), 0);
    screen.save(ShotPath(QStringLiteral("report-descenders.png")));
}
