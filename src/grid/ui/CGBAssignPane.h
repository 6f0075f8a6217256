#pragma once

#include "grid/ui/CGBGradePane.h"

// The column header of a category: two rows per assignment column, the assignment IDs
// and the maximum points, typed and edited like scores and scrolled with the score grid.
// The maximum points take only numbers, and only while the category shows points.
class CGBAssignPane : public CGBGradePane
{
    Q_OBJECT
public:
    CGBAssignPane(CGDoc* doc, CGBSplit* split, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    QRect GetCellRect(int cell) const override;
    void OnChar(QChar c) override;
    // An eleventh character of an assignment ID: the teacher is told where long titles go.
    void CellTextLimitReached() override;
    void PrintPage(QPainter& painter, const GridPrintContext& context) override;

protected:
    OwnedList<CGBCellRecord>* CellList() const override;
    TypedCharRule TypingRule(int cell) const override;
    QSize ScrollTotal() const override;
    std::vector<int> CellsIn(const QRect& visible) const override;
    void OnDraw(QPainter& painter, const QRect& visible) override;
    void DrawCell(QPainter& painter, int cell, const QRect& rect) override;
    QRect MarkRect(int cell) const override;
    void ShowCellStatus(CellPos pos) override;

private:
    // Transfer Assignment Out and In: the descriptions of the selected columns (or of the
    // current cell's column) to the clipboard, and from it over the columns from the
    // current one on. A category's header only; an attendance month has none to move.
    bool TransfersAssignments() const;
    void OnTransferAssignmentOut();
    void OnTransferAssignmentIn();
    void DrawHeaderEdge(QPainter& painter, int width, int rightEnd) const;

    QFont m_headerFont;
};
