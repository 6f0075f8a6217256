#pragma once

#include "grid/ui/CGBCellPane.h"

// The column header of the attendance summary: each code on two lines, the part before
// its first blank above the rest, centred on its column. Display only: it ignores the
// mouse and never becomes the pane in front.
class CGBAttendanceSumHeader : public CGBCellPane
{
    Q_OBJECT
public:
    CGBAttendanceSumHeader(CGDoc* doc, CGBSplit* split, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    // The codes of the page's columns on white paper, with a line under them.
    void PrintPage(QPainter& painter, const GridPrintContext& context) override;

protected:
    void OnDraw(QPainter& painter, const QRect& visible) override;
    // Codes first to end (not drawn), each centred on its column counted from `first`.
    void DrawCodes(QPainter& painter, int first, int end) const;
    void mousePressEvent(QMouseEvent*) override { }
    void mouseDoubleClickEvent(QMouseEvent*) override { }
    void mouseMoveEvent(QMouseEvent*) override { }
    void contextMenuEvent(QContextMenuEvent*) override { }
    void focusInEvent(QFocusEvent*) override { }
    void keyPressEvent(QKeyEvent*) override { }
};
