#pragma once

#include "grid/SummaryLayout.h"
#include "grid/ui/CGBGradePane.h"
#include "grid/ui/CachedFontMetrics.h"

#include <cstdint>
#include <optional>

// The summary grid of a subject ("Grade Summary" tab): per student the overall result,
// a group of columns per category and, when the class carries earlier grading periods,
// their averages and the combined one, as the grade calculation wrote them into the
// "Summary" category. One class serves the three grading systems. The mouse and the
// movement keys select nothing; only Select All makes the cells current for the Edit
// commands.
class CGBSumPane : public CGBGradePane
{
    Q_OBJECT
public:
    CGBSumPane(CGDoc* doc, CGBSplit* split, SummaryLayout::System system, QWidget* parent = nullptr);

    SummaryLayout::System GetSystem() const { return m_system; }
    const SummaryLayout& Layout() const { return *m_layout; }
    void OnInitialUpdate() override;
    QRect GetCellRect(int cell) const override;
    void PrintPage(QPainter& painter, const GridPrintContext& context) override;

    // The grid font's widths behind the layout: "00000.0%" + 3, and the points text + 3.
    static int PercentWidth();
    static int PointsWidth(int decimals);
    static SummaryLayout LayoutFor(const CGDoc& doc, SummaryLayout::System system);
    // Whether a layout made while the class's change count was `laidOut` still fits the
    // class: each calculation writes the missing-work values anew, and "14/10" needs a
    // wider column than "2". The values are measured again once per change of the class,
    // which moves `laidOut` on; a paint alone measures nothing.
    static bool LayoutFits(const CGDoc& doc, const SummaryLayout& layout, std::uint64_t& laidOut);

protected:
    QSize ScrollTotal() const override;
    std::vector<int> CellsIn(const QRect& visible) const override;
    void paintEvent(QPaintEvent* event) override;
    void OnDraw(QPainter& painter, const QRect& visible) override;
    void DrawCell(QPainter& painter, int cell, const QRect& rect) override;
    void OnLButtonDown(Qt::KeyboardModifiers, QPoint) override { }
    void OnMouseMove(QPoint) override { }
    // On an earlier period's average: the dialog that changes the student's average.
    void OnLButtonDblClk(QPoint point) override;
    void OnContextMenu(QPoint globalPoint, QPoint viewportPoint) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DrawBands(QPainter& painter, const QRect& visible) const;
    void DrawColumnLines(QPainter& painter, int firstColumn, int endColumn, bool terms, int height) const;
    void DrawTermCell(QPainter& painter, int index, const QRect& rect, bool printing);
    QRect TermCellRect(int index) const;
    // A text in the painter's font and pen on the bottom of a cell, at its left or its right.
    void DrawTextBottom(QPainter& painter, const QRect& rect, const QString& text, bool left, int inset);

    SummaryLayout::System m_system;
    std::optional<SummaryLayout> m_layout;
    std::uint64_t m_laidOut = 0; // the class's change count when the layout was made
    // The painter's font measured, each text once: the cells' texts repeat.
    std::optional<CachedFontMetrics> m_textMetrics;
};
