#pragma once

#include "grid/ui/CGBCellPane.h"

class CGBStudentRecord;

// The student-name column of a class window: one row per student showing the name, the
// ID number or both. Names are typed straight into the current row or edited in place
// (35 characters), and copied, pasted, cleared and filled as blocks of names. The row of
// the score grid's current cell carries a green frame.
class CGBNamePane : public CGBCellPane
{
    Q_OBJECT
public:
    enum class Display { Names, IdNumbers, NamesAndIds };

    CGBNamePane(CGDoc* doc, CGBSplit* split, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    bool BeginEdit(int cell) override;
    void EndEdit() override;
    void OnChar(QChar c) override;

    // Names, ID numbers or both; names can be typed only while names alone are shown.
    void SetDisplay(Display display);
    Display GetDisplay() const { return m_display; }
    // The student of a 1-based row, created when missing; null past the rows.
    CGBStudentRecord* GetCellRecord(int row);
    CGBStudentRecord* Student(int row) const;

    void PrintPage(QPainter& painter, const GridPrintContext& context) override;
    // The text a row shows, an archived student's name with its archive mark, or prints (with
    // ID numbers when asked), the name as every output names the student, without it.
    QString RowText(const CGBStudentRecord& student, bool idNumbers, bool printed = false) const;

protected:
    CGBAbstractCell* ExistingCell(int cell) const override;
    void OnDraw(QPainter& painter, const QRect& visible) override;
    void DrawCell(QPainter& painter, int cell, const QRect& rect) override;
    QRect MarkRect(int cell) const override;
    void ShowCellStatus(CellPos pos) override;
    void OnLButtonDblClk(QPoint point) override;
    void OnDeleteKey() override;

private:
    // Copy: whole students (for Paste here or in another class) or the names alone, as the
    // teacher chooses; false when nothing was copied.
    bool Copy();
    void OnEditCopy() override;
    void OnEditPaste() override;
    void OnEditClearSelection() override;
    void OnEditFillSelection() override;
    bool IsArchived(int row) const;

    Display m_display = Display::Names;
};
