#pragma once

#include <QPoint>
#include <QRect>

#include <memory>

class CGBClassroomPane;
class QRubberBand;
struct ClassroomSeat;

// The rectangle that follows the mouse while a seat is dragged. As it moves, the first
// seat it meets is framed red and every other one blue; at the end of the drag the
// classroom drops the seat where the rectangle came to rest.
class CGBSeatTracker
{
public:
    // Starts over the seat's rectangle, the mouse at `start` (both in the room's coordinates).
    CGBSeatTracker(CGBClassroomPane& classroom, ClassroomSeat& seat, QPoint start);
    ~CGBSeatTracker();

    void MoveTo(QPoint mouse);
    // Ends the drag at the mouse: the seat is dropped unless the rectangle never moved.
    void Finish(QPoint mouse);

private:
    void OnChangedRect();

    CGBClassroomPane& m_classroom;
    ClassroomSeat& m_seat;
    QPoint m_start;
    QRect m_startRect;
    QRect m_rect;
    std::unique_ptr<QRubberBand> m_band;
};
