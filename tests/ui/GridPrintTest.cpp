#include "GridWindow.h"
#include "PrintAnswers.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "grid/ui/CGBSumPane.h"
#include "grid/ui/GridLines.h"
#include "shell/PageText.h"
#include "grid/ui/GridPrintContext.h"
#include "grid/ui/GridPrinter.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "resources/CommandIds.h"
#include "support/ClassBuilder.h"
#include "support/LateMarksClass.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace {

// Prints the grid to a PDF file; a grid wider than the paper turns the page sideways.
// The layout is that of the pages printed.
QString PrintToPdf(GridWindow& window, const QTemporaryDir& dir, GridPrintLayout& layout, int& offers)
{
    const QString path = dir.filePath(QStringLiteral("grid.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    GridPrinter grid(window.Frame());
    offers = 0;
    grid.SetLandscapeOffer([&] {
        ++offers;
        printer.setPageOrientation(QPageLayout::Landscape);
    });
    EXPECT_TRUE(grid.Print(printer, false));
    layout = grid.Prepare(printer, false);
    return path;
}

// The text of the first page of the grid printed to a PDF file.
QString FirstPageText(GridWindow& window)
{
    QTemporaryDir dir;
    GridPrintLayout layout;
    int offers = 0;
    return PdfPageText(PrintToPdf(window, dir, layout, offers), 1);
}

// Two white images painted by two functions are the same pixels.
void ExpectGridPrintPixels(
    QSize size, const std::function<void(QPainter&)>& expected, const std::function<void(QPainter&)>& actual)
{
    QImage want(size, QImage::Format_RGB32);
    QImage got(size, QImage::Format_RGB32);
    want.fill(Qt::white);
    got.fill(Qt::white);
    {
        QPainter painter(&want);
        expected(painter);
    }
    {
        QPainter painter(&got);
        actual(painter);
    }
    EXPECT_EQ(got, want);
}

} // namespace

TEST(GridPrint, EveryPageCarriesItsNamesTheColumnHeaderAndTheCornerLabels)
{
    GridWindow window(ClassBuilder().Students(90).Categories(1).Assignments(40).Build());
    window.ShowTab(1);
    QTemporaryDir dir;
    GridPrintLayout layout;
    int offers = 0;
    const QString pdf = PrintToPdf(window, dir, layout, offers);
    EXPECT_EQ(offers, 1);
    ASSERT_GT(layout.pagesDown, 1);
    ASSERT_GT(layout.pagesAcross, 1);

    for (int page = 1; page <= layout.PageCount(); ++page) {
        const QString text = PdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Maximum Score:"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Assignment:"))) << page;
        const int firstRow = layout.FirstRow(page);
        const int lastRow = std::min(firstRow + layout.rowsPerPage, 90) - 1;
        EXPECT_TRUE(text.contains(window.Doc().m_students[std::size_t(firstRow)]->GetName())) << page;
        EXPECT_TRUE(text.contains(window.Doc().m_students[std::size_t(lastRow)]->GetName())) << page;
        const int firstColumn = layout.FirstColumn(page);
        EXPECT_TRUE(text.contains(QStringLiteral("A%1").arg(firstColumn + 1))) << page;
        // The class name heads the first page only.
        EXPECT_EQ(text.contains(QStringLiteral("Built Class")), page == 1) << page;
    }
    EXPECT_TRUE(PdfPageText(pdf, layout.PageCount() + 1).trimmed().isEmpty());
}

TEST(GridPrint, TheIdNumberOptionPrintsNumbersWhileTheScreenKeepsNames)
{
    auto doc = ClassBuilder().Students(3).Categories(1).Assignments(3).Build();
    for (int i = 0; i < 3; ++i)
        doc->m_students[std::size_t(i)]->SetIdNumber(QStringLiteral("ID-%1").arg(i + 70));
    GridWindow window(std::move(doc));
    window.ShowTab(0);
    window.Frame().PrintOptions().idNumbers = true;
    QTemporaryDir dir;
    GridPrintLayout layout;
    int offers = 0;
    const QString text = PdfPageText(PrintToPdf(window, dir, layout, offers), 1);
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("ID-71")));
    EXPECT_FALSE(text.contains(QStringLiteral("Student002")));
    EXPECT_TRUE(text.contains(QStringLiteral("Class Count: 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total Points")));
}

// The rule under a printed name lies below the name's descenders: the tails of "p", "y"
// and the comma end above it and none shows through under it.
TEST(GridPrint, TheRulesUnderTheNamesPassBelowTheirDescenders)
{
    auto doc = ClassBuilder().Students(3).Categories(1).Assignments(2).Build();
    doc->m_students[0]->m_name = QStringLiteral("Gupta, Priya");
    GridWindow window(std::move(doc));
    window.ShowTab(1);
    CGBCellPane& names = window.Names();
    GridPrintContext context;
    context.layout.rowsPerPage = 3;
    context.printColumns = 2;
    context.bodyColumnWidth = window.Body().ColumnWidth();
    QImage page(names.ColumnWidth() + 40, 4 * GridStyle::RowHeight() + 20, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        names.PrintPage(painter, context);
    }
    const auto inked = [&](int y, int fromX, int toX) {
        for (int x = fromX; x < toX; ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                return true;
        }
        return false;
    };
    const int textEnd = 7 + QFontMetrics(GridStyle::GridFont()).horizontalAdvance(QStringLiteral("Gupta, Priya"));
    ASSERT_LT(textEnd + 10, names.ColumnWidth());
    // The rule of the first row, found beside the name, where no text stands.
    int rule = 1;
    while (rule < page.height() && !inked(rule, textEnd + 5, textEnd + 6))
        ++rule;
    ASSERT_LT(rule, GridStyle::RowHeight() + 2);
    EXPECT_FALSE(inked(rule + 1, 7, textEnd));
    EXPECT_TRUE(inked(rule - 1, 7, textEnd) || inked(rule - 2, 7, textEnd));
    page.save(QDir(qEnvironmentVariable("MARKLOW_SCREENSHOT_DIR", QDir::tempPath())).filePath(QStringLiteral("grid-print-names.png")));
}

TEST(GridPrint, APrintOfSeveralGridsPutsTheViewBackAsItWas)
{
    // The tab in front before the print, the print command; the same tab and its grid after.
    const std::pair<int, int> cases[] = {
        {0, ID_PRINT_GRADEBOOK},
        {2, ID_PRINT_GRADEBOOK},
        {1, ID_PRINT_GRADE_SUMMARY},
        {0, ID_PRINT_GRID},
    };
    for (const auto& [tab, command] : cases) {
        auto doc = ClassBuilder().Students(4).Categories(2).Assignments(2).Build();
        doc->CalculateGrades(false);
        GridWindow window(std::move(doc));
        window.ShowTab(tab);
        QTemporaryDir dir;
        {
            ScriptedDialogs dialogs;
            if (command != ID_PRINT_GRID)
                dialogs.Answer([](QDialog* d) { d->accept(); }); // names or numbers
            PrintTo(dialogs, dir.filePath(QStringLiteral("grid.pdf")));
            window.Command(command);
        }
        EXPECT_EQ(window.Frame().CategoryTabs()->currentIndex(), tab) << command;
        EXPECT_EQ(window.Doc().m_currentCategory, tab + 1) << command;
        EXPECT_EQ(qobject_cast<CGBSumPane*>(&window.Body()) != nullptr, tab == 0) << command;
        if (tab > 0) {
            EXPECT_EQ(window.Body().Category(), &window.Category(tab)) << command;
        }
    }
}

TEST(GridPrint, AStandardsBasedSummaryNamesItsStandardsWhole)
{
    auto doc = ClassBuilder().Students(3).Categories(2).Assignments(2).Build();
    doc->m_standardsBased = true;
    doc->SubjectInFront()->Category(1)->SetName(QStringLiteral("Comprehension"));
    doc->SubjectInFront()->Category(2)->SetName(QStringLiteral("Fluency"));
    GridWindow window(std::move(doc));
    window.ShowTab(0);
    const QString text = FirstPageText(window);
    EXPECT_TRUE(text.contains(QStringLiteral("Comprehension"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fluency"))) << text.toStdString();
}

// The summary's missing-work heading follows the subject shown, not the subject calculated
// last: "M/L" over the one subject of three with late marks.
TEST(GridPrint, TheMissingWorkHeadingFollowsTheSubjectShown)
{
    auto generated = LateMarksInTheMiddleSubject(4);
    CGBSubject* middle = generated->m_subjects[1].get();
    CGBSubject* last = generated->m_subjects[2].get();
    GridWindow window(std::move(generated));
    window.ShowTab(0);
    window.Doc().CalculateGrades(middle, true);
    window.Doc().CalculateGrades(last, false); // as a report card calculates every subject
    const QString text = FirstPageText(window);
    EXPECT_TRUE(text.contains(QStringLiteral("M/L"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Miss"))) << text.toStdString();
}

// A score grid draws its texts the same whether a printed page gathers them or not: points
// with letters or percents, letters in the colours of the scale, late and incomplete marks
// and a dropped score struck through.
TEST(GridPrint, AScoreGridDrawsTheSameWithOrWithoutAPageOfTexts)
{
    auto doc = ClassBuilder().Students(6).Categories(3).Assignments(5).Variant(11).Build();
    for (const auto& entry : doc->SubjectInFront()->m_gradeScale) {
        if (entry->m_letter.startsWith(QLatin1Char('A')))
            entry->m_color = 0x008000;
    }
    CGBSubject& subject = *doc->SubjectInFront();
    subject.Category(1)->m_displayMode = DISPLAY_POINTS_LETTERS;
    subject.Category(1)->Cell(0, 0)->m_late = 1;
    subject.Category(1)->Cell(1, 1)->m_incomplete = 1;
    subject.Category(2)->m_displayMode = DISPLAY_POINTS_PERCENTS;
    subject.Category(3)->m_displayMode = DISPLAY_LETTERS;
    doc->CalculateGrades(false);
    for (int k = 1; k <= 3; ++k) {
        subject.Category(k)->m_dropLowest = 1;
        subject.Category(k)->Cell(2, 1)->m_dropped = 1;
    }
    GridWindow window(std::move(doc));
    for (int tab = 1; tab <= 3; ++tab) {
        window.ShowTab(tab);
        CGBCellPane& grid = window.Body();
        GridPrintContext context;
        context.layout.rowsPerPage = 6;
        context.layout.columnsPerPage = 5;
        context.printColumns = 5;
        const auto print = [&](PageText* texts) {
            QImage page(5 * grid.ColumnWidth() + 10, 7 * GridStyle::RowHeight() + 10, QImage::Format_RGB32);
            page.fill(Qt::white);
            context.texts = texts;
            {
                QPainter painter(&page);
                grid.PrintPage(painter, context);
            }
            return page;
        };
        PageText page;
        const QImage alone = print(nullptr);
        EXPECT_EQ(print(&page), alone) << tab;
        alone.save(QDir(qEnvironmentVariable("MARKLOW_SCREENSHOT_DIR", QDir::tempPath()))
                       .filePath(QStringLiteral("grid-print-scores-%1.png").arg(tab)));
    }
}

// An archived student's grades are frozen, and the calculation leaves her row's drop marks
// alone; her grid row strikes through the scores a calculation counting her would drop, the
// same as before she was archived, and again after the number of scores dropped changes.
TEST(GridPrint, AnArchivedStudentsDroppedScoresAreStruckThrough)
{
    ClassBuilder builder;
    builder.Students(3).Categories(1).Assignments(4).NoScores();
    for (int c = 0; c < 4; ++c) {
        builder.Maximum(1, c, QStringLiteral("10"));
        builder.Score(1, 0, c, QString::number(10 - c));
        builder.Score(1, 2, c, QString::number(6 + c));
    }
    for (const auto& [c, text] : {std::pair{0, "9"}, {1, "8"}, {2, "7"}, {3, "9"}})
        builder.Score(1, 1, c, QString::fromLatin1(text));
    auto doc = builder.Build();
    doc->SubjectInFront()->Category(1)->m_dropLowest = 1;
    doc->SubjectInFront()->Category(1)->m_dropCount = 1;
    doc->CalculateGrades(false);
    GridWindow window(std::move(doc));
    window.ShowTab(1);
    CGBCellPane& grid = window.Body();
    // The struck-through cells of the page: the columns of each row with a red line.
    const auto struck = [&] {
        GridPrintContext context;
        context.layout.rowsPerPage = 3;
        context.layout.columnsPerPage = 4;
        context.printColumns = 4;
        QImage page(4 * grid.ColumnWidth() + 10, 4 * GridStyle::RowHeight() + 10, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            grid.PrintPage(painter, context);
        }
        std::set<std::pair<int, int>> cells;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (page.pixel(x, y) == qRgb(255, 0, 0))
                    cells.insert({(y - 2) / GridStyle::RowHeight(), x / grid.ColumnWidth()});
            }
        }
        return cells;
    };
    const std::set<std::pair<int, int>> counted = struck();
    EXPECT_EQ(counted, (std::set<std::pair<int, int>>{{0, 3}, {1, 2}, {2, 0}}));
    CGDoc& class_ = window.Doc();
    class_.m_students[1]->SetArchived(true);
    class_.InvalidateGrades();
    class_.CalculateGrades(false);
    EXPECT_EQ(struck(), counted);
    // Grading > Drop Low Scores: two scores dropped, hers too.
    class_.SubjectInFront()->Category(1)->m_dropCount = 2;
    class_.RecordEdited(true);
    class_.CalculateGrades(false);
    EXPECT_EQ(struck(), (std::set<std::pair<int, int>>{{0, 2}, {0, 3}, {1, 1}, {1, 2}, {2, 0}, {2, 1}}));
}

// A printed page draws its grid lines as lines; they cover exactly the pixels the filled
// one-pixel rectangles of the screen cover.
TEST(GridLines, CoverThePixelsOfFilledLines)
{
    struct Stroke {
        bool horizontal;
        int x, y, length;
    };
    const std::vector<Stroke> strokes
        = {{true, 0, 0, 40}, {true, 3, 17, 21}, {false, 0, 0, 30}, {false, 39, 5, 1}, {true, 5, 9, 0}};
    ExpectGridPrintPixels(
        { 60, 60 },
        [&](QPainter& fill) {
            for (const Stroke& s : strokes) {
                if (s.horizontal)
                    GridStyle::HLine(fill, s.x, s.y, s.length, Qt::black);
                else
                    GridStyle::VLine(fill, s.x, s.y, s.length, Qt::black);
            }
        },
        [&](QPainter& line) {
            GridLines lines;
            for (const Stroke& s : strokes) {
                if (s.horizontal)
                    lines.HLine(s.x, s.y, s.length);
                else
                    lines.VLine(s.x, s.y, s.length);
            }
            lines.Draw(line, Qt::black);
        });
}

// A printed page gathers its texts and draws them as glyph runs; every glyph stands where
// drawText puts it, in two fonts and colours, a text repeated, a glyph from a fallback font
// and a text that begins with a space.
TEST(PageText, DrawsEveryTextWhereDrawTextDrawsIt)
{
    const struct {
        QFont font;
        QColor colour;
        QPoint baseline;
        QString text;
    } texts[] = {
        { GridStyle::GridFont(), Qt::black, { 3, 12 }, QStringLiteral("93") },
        { GridStyle::SmallBoldFont(), QColor(128, 0, 0), { 41, 12 }, QStringLiteral("B+") },
        { GridStyle::GridFont(), Qt::black, { 70, 30 }, QStringLiteral("93") },
        { GridStyle::GridFont(), QColor(0, 0, 128), { 5, 30 }, QString(QChar(0x221A)) },
        { GridStyle::GridFont(), Qt::black, { 20, 48 }, QStringLiteral(" -L AV Student0001, Pat") },
    };
    ExpectGridPrintPixels(
        { 200, 60 },
        [&](QPainter& direct) {
            for (const auto& text : texts) {
                direct.setFont(text.font);
                direct.setPen(text.colour);
                direct.drawText(text.baseline, text.text);
            }
        },
        [&](QPainter& runs) {
            PageText page;
            for (const auto& text : texts)
                page.Add(runs, text.font, text.colour, text.baseline, text.text);
            page.Draw(runs);
        });
}

// A pane keeps its texts while it is open; moved to a screen of another pixel ratio and
// resolution, it draws them as drawText draws them there, not as they were shaped on the
// first screen.
TEST(PageText, ShapesAgainOnAScreenOfAnotherRatio)
{
    const QString text = QStringLiteral("Student0001, Pat 93");
    const auto screen = [](qreal ratio) {
        QImage image((QSizeF(200, 30) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.setDotsPerMeterX(qRound(3780 * ratio));
        image.setDotsPerMeterY(qRound(3780 * ratio));
        image.fill(Qt::white);
        return image;
    };
    PageText pane;
    for (const qreal ratio : {1.0, 2.0, 1.0}) {
        SCOPED_TRACE(ratio);
        QImage want = screen(ratio);
        QImage got = screen(ratio);
        {
            QPainter direct(&want);
            direct.setFont(GridStyle::GridFont());
            direct.drawText(QPoint(3, 20), text);
        }
        {
            QPainter runs(&got);
            pane.Add(runs, GridStyle::GridFont(), Qt::black, QPoint(3, 20), text);
            pane.Draw(runs);
        }
        EXPECT_EQ(got, want);
    }
}

// A pane keeps the texts its paints show, but not every text it ever showed: scrolled
// through many distinct texts it keeps a bounded number, an unchanged view keeps all it
// shows however many, and a text shown again after it was forgotten draws where drawText
// draws it.
TEST(PageText, KeepsABoundedNumberOfTextsFromPaintToPaint)
{
    constexpr qsizetype keep = 16;
    PageText pane;
    QImage screen(200, 30, QImage::Format_RGB32);
    const auto text = [](int i) { return QStringLiteral("Student%1").arg(i, 4, 10, QLatin1Char('0')); };
    const auto paint = [&](int first, int count) {
        QPainter painter(&screen);
        for (int i = first; i < first + count; ++i)
            pane.Add(painter, GridStyle::GridFont(), Qt::black, QPoint(3, 20), text(i));
        pane.Draw(painter);
        pane.EndShowing(keep);
    };
    paint(0, 40);
    paint(0, 40);
    EXPECT_EQ(pane.KeptTexts(), 40);
    for (int first = 40; first < 2000; first += 10) {
        paint(first, 10);
        EXPECT_LE(pane.KeptTexts(), keep) << first;
    }
    ExpectGridPrintPixels(
        { 200, 30 },
        [&](QPainter& direct) {
            direct.setFont(GridStyle::GridFont());
            direct.drawText(QPoint(3, 20), text(7));
        },
        [&](QPainter& runs) {
            pane.Add(runs, GridStyle::GridFont(), Qt::black, QPoint(3, 20), text(7));
            pane.Draw(runs);
        });
}
