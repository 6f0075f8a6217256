#include "GridWindow.h"
#include "document/CGDoc.h"
#include "grid/ui/GridPrinter.h"
#include "model/CGBStudentRecord.h"
#include "support/ClassBuilder.h"
#include "support/PdfText.h"

#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    window.Frame().m_printIdNumbers = true;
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
