#pragma once

#include <QPoint>
#include <QWidget>

class CGBClassroomPane;
class CGBSeatEditPane;
class QPainter;
struct ClassroomSeat;

// The window of one seat of the classroom: the student's first and last name and the
// value texts, framed red while it is the current seat. A click makes it current and opens
// its score editor; the keys move to other seats; dragging moves it or swaps it with the
// seat it is dropped on. A double-click opens the student's information; a right click
// or the menu key opens the seat's pop-up menu.
class CGBSeatPane : public QWidget
{
    Q_OBJECT
public:
    CGBSeatPane(CGBClassroomPane& classroom, ClassroomSeat& seat, QWidget* parent);

    ClassroomSeat& Seat() const { return m_seat; }
    CGBClassroomPane& Classroom() const { return m_classroom; }
    CGBSeatEditPane& Editor() const { return *m_editor; }
    // Opens the score editor with the stored score, when an assignment is shown on large seats.
    void BeginScoreEdit();
    // Stores the editor's text when it changed the score, hides the editor.
    void EndScoreEdit();
    bool IsEditing() const;
    // A key of the seat or its editor that moves to another seat; false for other keys.
    bool MoveByKey(int key);
    // Draws the seat on paper in the rectangle: a blue frame, the names and the values.
    void PrintSeat(QPainter& painter, const QRect& rect) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Opens the student's information.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The seat's pop-up menu; a right click first makes the seat current as a click does.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void PlaceEditor();

    CGBClassroomPane& m_classroom;
    ClassroomSeat& m_seat;
    CGBSeatEditPane* m_editor;
    QPoint m_pressPoint;
    bool m_pressed = false;
    bool m_dragging = false;
};
