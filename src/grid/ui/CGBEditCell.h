#pragma once

#include <QLineEdit>

class CGBCellPane;

// The one-line editor that a grid pane lays over a cell ("Edit Cell" of the cell
// pop-up). It holds at most 10 characters (35 for a student's name) and hands the
// movement keys and Delete to its pane, so that they act on the grid as they do
// without an editor.
class CGBEditCell : public QLineEdit
{
    Q_OBJECT
public:
    CGBEditCell(CGBCellPane* pane, QWidget* parent, Qt::Alignment alignment);

    void SetCell(int cell) { m_cell = cell; }
    int Cell() const { return m_cell; }
    void SetNameLimit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    CGBCellPane* m_pane;
    int m_cell = 0;
    int m_maxChars = 10;
};
