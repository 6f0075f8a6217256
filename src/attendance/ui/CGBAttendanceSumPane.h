#pragma once

#include "grid/ui/CGBGradePane.h"

// The attendance summary: one row per student, one column per code of the class, each
// cell the number of the student's marks containing the code, counted afresh at every
// drawing over every mark of the student. Display only: it ignores the mouse, the keys
// and the context menu, and answers no command but Print.
class CGBAttendanceSumPane : public CGBGradePane
{
    Q_OBJECT
public:
    CGBAttendanceSumPane(CGDoc* doc, CGBSplit* split, QWidget* parent = nullptr);

    // The width of every code column, shared with the summary's header so that the two
    // line up: the widest piece of a code split at its first blank, at least "XXXXX", in
    // the grid font, plus 3 pixels.
    static int CodeColumnWidth(const QStringList& codes);

    void OnInitialUpdate() override;
    bool BeginEdit(int) override { return false; }
    void OnChar(QChar) override { }

protected:
    void OnDraw(QPainter& painter, const QRect& visible) override;
    // The count, right- and bottom-aligned in the cell.
    void DrawCell(QPainter& painter, int cell, const QRect& rect) override;
    void OnLButtonDown(Qt::KeyboardModifiers, QPoint) override { }
    void OnLButtonDblClk(QPoint) override { }
    void OnMouseMove(QPoint) override { }
    void OnContextMenu(QPoint, QPoint) override { }
    void keyPressEvent(QKeyEvent*) override { }
};
