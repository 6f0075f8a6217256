#pragma once

#include "grid/SummaryLayout.h"
#include "grid/ui/CGBCellPane.h"

#include <QFont>

#include <cstdint>
#include <optional>
#include <vector>

// The column header above a summary grid: row 0 names the overall group ("Grade" or
// "Average"), each category and each earlier grading period; row 1 gives each
// category's points, weight or number of assignments, the missing-count label and each
// earlier period's weight. It has no cells, ignores the mouse and never becomes the
// pane in front.
class CGBSumPaneHeader : public CGBCellPane
{
    Q_OBJECT
public:
    CGBSumPaneHeader(CGDoc* doc, CGBSplit* split, SummaryLayout::System system, QWidget* parent = nullptr);

    SummaryLayout::System GetSystem() const { return m_system; }
    void OnInitialUpdate() override;
    void PrintPage(QPainter& painter, const GridPrintContext& context) override;

protected:
    QSize ScrollTotal() const override;
    void paintEvent(QPaintEvent* event) override;
    void OnDraw(QPainter& painter, const QRect& visible) override;
    void OnLButtonDown(Qt::KeyboardModifiers, QPoint) override { }
    void OnMouseMove(QPoint) override { }
    void OnLButtonDblClk(QPoint) override { }
    void OnContextMenu(QPoint, QPoint) override { }
    void keyPressEvent(QKeyEvent*) override { }
    void focusInEvent(QFocusEvent*) override { }

private:
    struct Rows {
        int first;
        int second;
    };
    // Draws the labels of the overall group (when `overall`), of the categories whose
    // groups start in [fromX, toX) and of the earlier periods (when `terms`), each moved
    // left by `origin`; returns the x where the drawn labels end.
    void DrawLabels(QPainter& painter, const Rows& rows, int origin, int fromX, int toX, bool overall,
        bool terms, bool printing) const;
    void DrawEdge(QPainter& painter, int width, int rightEnd, bool printing) const;

    SummaryLayout::System m_system;
    std::optional<SummaryLayout> m_layout;
    std::uint64_t m_laidOut = 0; // the class's change count when the layout was made
    // Assignments the first student was assessed on, per category (rubric header).
    std::vector<int> m_assessed;
    QFont m_labelFont;
    QFont m_smallFont;
};
