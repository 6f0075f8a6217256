#pragma once

class ClassWindow;
class CGDoc;

// What the class-editing commands take from the grid of a class window and do to it
// afterwards. Every row and column is checked against the class: a pane in front that
// shows no student rows (the assignment header) gives no row, one that shows no assignment
// columns (the names, a summary) gives no column.
class ClassEditGrid
{
public:
    explicit ClassEditGrid(ClassWindow& frame) : m_frame(frame) {}

    CGDoc& Doc() const;
    // The grid is shown with a pane in front.
    bool GridInFront() const;
    // An attendance month is in front: the class-editing commands wait.
    bool AttendanceShown() const;
    // The 0-based student row of the current cell of the pane in front; -1 for none.
    int CurrentRow() const;
    // The row a command acts on: the current row of the pane in front, row 0 while no grid
    // pane is in front; -1 when the pane in front has no student row current.
    int TargetRow() const;
    // The 0-based assignment column of the current cell of the pane in front (the score
    // grid or the header of a category); -1 for none.
    int CurrentColumn() const;
    // The rows of the block selected in the name column: first, and past the last.
    bool SelectedRows(int& first, int& last) const;

    // The class changed shape: the tab strips, the grid's panes and the name column are
    // made again for the category shown (or `category` when given).
    void Rebuild(int category = 0) const;
    // Only the texts changed: every pane repaints.
    void Repaint() const;

private:
    ClassWindow& m_frame;
};
