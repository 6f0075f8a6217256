/*
 * Follows the mouse during a seat drag with a rubber band and marks the seat it meets. Each
 * position is worked out from the start rectangle and start point, then OnChangedRect updates the
 * highlights and repaints the seats that changed. Finish makes a last move before the model drops
 * the seat.
 */
#include "seating/ui/CGBSeatTracker.h"

#include "seating/ui/CGBClassroomPane.h"
#include "seating/ui/CGBSeatPane.h"

#include <QRubberBand>

CGBSeatTracker::CGBSeatTracker(CGBClassroomPane& classroom, ClassroomSeat& seat, QPoint start)
    : m_classroom(classroom)
    , m_seat(seat)
    , m_start(start)
    , m_startRect(classroom.Model().SeatRect(seat))
    , m_rect(m_startRect)
    , m_band(std::make_unique<QRubberBand>(QRubberBand::Rectangle, classroom.Room()))
{
    m_band->setGeometry(m_rect);
    m_band->show();
}

CGBSeatTracker::~CGBSeatTracker() = default;

void CGBSeatTracker::MoveTo(QPoint mouse)
{
    m_rect = m_startRect.translated(mouse - m_start);
    m_band->setGeometry(m_rect);
    m_band->raise();
    OnChangedRect();
}

void CGBSeatTracker::OnChangedRect()
{
    // The first seat the rectangle meets is framed red, every other one blue.
    ClassroomModel& model = m_classroom.Model();
    bool found = false;
    for (const auto& seat : model.Seats()) {
        const bool meets = !found && model.SeatRect(*seat).intersects(m_rect);
        found = found || meets;
        if (seat->highlighted != meets) {
            seat->highlighted = meets;
            if (CGBSeatPane* pane = m_classroom.PaneOf(seat.get()))
                pane->update();
        }
    }
}

void CGBSeatTracker::Finish(QPoint mouse)
{
    MoveTo(mouse);
    m_band->hide();
    // A drag that comes back to its starting place also ends here, without a drop.
    if (m_rect == m_startRect)
        return;
    m_classroom.Model().DropSeat(m_seat, m_rect, mouse);
}
