/*
 * Runs one seat of the classroom: it paints the names and values, holds a hidden score editor, and
 * turns mouse and key input into calls on the classroom pane. The texts and the highlight are read
 * from the ClassroomSeat it refers to, so the pane needs an update() after that data changes.
 * Editing goes from BeginScoreEdit to EndScoreEdit, which stores the text. A drag goes from the
 * press through the first move to the release, tracked by m_pressed and m_dragging.
 */
#include "seating/ui/CGBSeatPane.h"

#include "document/CGDoc.h"
#include "model/CGBCellRecord.h"
#include "seating/ClassroomSeat.h"
#include "seating/SeatScore.h"
#include "seating/ui/CGBClassroomPane.h"
#include "seating/ui/CGBSeatEditPane.h"
#include "widgets/PopupMenuItems.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int kFrameWidth = 2;

// Draws a text with its top at y, centred across the width.
void DrawCentred(QPainter& painter, const QFontMetrics& metrics, int left, int width, int top, const QString& text)
{
    painter.drawText(left + width / 2 - metrics.horizontalAdvance(text) / 2, top + metrics.ascent(), text);
}

void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), kFrameWidth), colour);
    // bottom() is the last row inside the rectangle, hence the + 1: for rows 0 to 9 the bar starts
    // at 9 - 2 + 1 = 8 and fills rows 8 and 9. The right bar works the same way.
    painter.fillRect(QRect(rect.left(), rect.bottom() - kFrameWidth + 1, rect.width(), kFrameWidth), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), kFrameWidth, rect.height()), colour);
    painter.fillRect(QRect(rect.right() - kFrameWidth + 1, rect.top(), kFrameWidth, rect.height()), colour);
}

} // namespace

CGBSeatPane::CGBSeatPane(CGBClassroomPane& classroom, ClassroomSeat& seat, QWidget* parent)
    : QWidget(parent)
    , m_classroom(classroom)
    , m_seat(seat)
    , m_editor(new CGBSeatEditPane(*this))
{
    setFocusPolicy(Qt::ClickFocus);
    setFont(classroom.Look().font);
    m_editor->hide();
}

void CGBSeatPane::PlaceEditor()
{
    // The editor sits on the value line, as tall as the seat's own font needs.
    const int hM = QFontMetrics(QApplication::font()).height();
    const int top = int(height() - 1.2 * hM);
    // The second point is the bottom right corner and belongs to the rectangle. With a seat 100
    // high and hM 20, top is 76 and the bottom row 97, a height of 22; the width is 58.
    m_editor->setGeometry(QRect(QPoint(7, top), QPoint(64, int(top + 1.1 * hM) - 1)));
}

bool CGBSeatPane::IsEditing() const
{
    return m_editor->isVisible();
}

void CGBSeatPane::BeginScoreEdit()
{
    // A click on a seat being edited keeps what was typed.
    if (!m_seat.cell || m_classroom.Model().SmallSeats() || IsEditing())
        return;
    PlaceEditor();
    m_editor->setText(SeatScore::StoredText(*m_seat.cell));
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
    // The value line is laid out differently while editing, so the seat is repainted.
    update();
}

void CGBSeatPane::EndScoreEdit()
{
    // Without this test a second call would hand the emptied text to Store.
    if (!m_editor->isVisible())
        return;
    const QString typed = m_editor->text();
    m_editor->clear();
    m_editor->hide();
    CGDoc& doc = m_classroom.Document();
    if (m_seat.cell && SeatScore::Store(doc, *m_seat.cell, typed))
        m_classroom.Model().RefreshSeatValue(doc.SubjectInFront(), m_seat);
    update();
}

bool CGBSeatPane::MoveByKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Right:
        m_classroom.MoveCursor(&ClassroomModel::NextSeat);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        m_classroom.MoveCursor(&ClassroomModel::SeatDown);
        return true;
    case Qt::Key_Left:
        m_classroom.MoveCursor(&ClassroomModel::PreviousSeat);
        return true;
    case Qt::Key_Up:
        m_classroom.MoveCursor(&ClassroomModel::SeatUp);
        return true;
    default:
        return false;
    }
}

void CGBSeatPane::keyPressEvent(QKeyEvent* event)
{
    if (!MoveByKey(event->key()))
        QWidget::keyPressEvent(event);
}

// QWidget asks this before it passes Tab to the key handler; false lets Tab arrive in
// keyPressEvent, where MoveByKey takes it.
bool CGBSeatPane::focusNextPrevChild(bool)
{
    // Tab moves to the next seat, not to the next widget.
    return false;
}

void CGBSeatPane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPoint = event->position().toPoint();
        m_pressed = true;
    }
    m_classroom.ClickSeat(*this);
    QWidget::mousePressEvent(event);
}

void CGBSeatPane::mouseMoveEvent(QMouseEvent* event)
{
    // The held buttons must be exactly the left one, so moves with a second button or a modifier
    // key down are not passed on.
    if (!m_pressed || event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return;
    if (!m_dragging) {
        // The drag starts from the press point, not the present one, so the distance already moved
        // counts.
        m_classroom.BeginDrag(*this, mapToParent(m_pressPoint));
        m_dragging = true;
    }
    m_classroom.DragTo(mapToParent(event->position().toPoint()));
}

void CGBSeatPane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        m_classroom.ClickSeat(*this);
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (m_dragging)
            m_classroom.EndDrag(mapToParent(event->position().toPoint()));
        m_dragging = false;
    }
    QWidget::mouseReleaseEvent(event);
}

// Qt sends this in place of the second press, so m_pressed stays false and the release that
// follows ends no drag.
void CGBSeatPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_classroom.EditStudent(*this);
}

void CGBSeatPane::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Keyboard)
        m_classroom.ClickSeat(*this);
    m_classroom.ShowMenu(PopupMenuItems::MenuPoint(*this, *event), this);
    event->accept();
}

void CGBSeatPane::paintEvent(QPaintEvent*)
{
    const ClassroomLook& look = m_classroom.Look();
    QPainter painter(this);
    painter.fillRect(rect(), look.seat);
    DrawFrame(painter, rect(), m_seat.highlighted ? look.red : look.blue);
    painter.setFont(look.font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(look.font);
    const int h = metrics.height();
    DrawCentred(painter, metrics, 0, width(), int(0.4 * h), m_seat.firstName);
    DrawCentred(painter, metrics, 0, width(), int(1.4 * h), m_seat.lastName);
    const ClassroomModel& model = m_classroom.Model();
    if (model.HideScores() || model.SmallSeats())
        return;
    const int lineTop = int(height() - 1.2 * (h > 0 ? h : 44));
    // A seat with a score cell shows just its score, centred, until the editor opens; then, and on
    // seats without a cell, the score goes left and the grade right. A standards-based class
    // centres in every case.
    const bool centred = (m_seat.cell && !IsEditing()) || m_classroom.Document().m_standardsBased;
    if (centred) {
        DrawCentred(painter, metrics, 0, width(), lineTop, m_seat.scoreText);
        return;
    }
    painter.drawText(7, lineTop + metrics.ascent(), m_seat.scoreText);
    const int gradeWidth = metrics.horizontalAdvance(m_seat.gradeText);
    painter.drawText(int(width() - gradeWidth - 0.4 * h), lineTop + metrics.ascent(), m_seat.gradeText);
}

// Paper has no current seat and no editor, so the frame is blue and score and grade go to opposite
// ends; the seat size is not asked here. save() and restore() give the caller its font and pen
// back.
void CGBSeatPane::PrintSeat(QPainter& painter, const QRect& rect) const
{
    const ClassroomLook& look = m_classroom.Look();
    painter.save();
    painter.setFont(look.font);
    painter.setPen(QPen(Qt::black, 1));
    DrawFrame(painter, rect, look.blue);
    const QFontMetrics metrics(look.font);
    const int h = metrics.height();
    DrawCentred(painter, metrics, rect.left(), rect.width(), rect.top() + int(0.5 * h), m_seat.firstName);
    DrawCentred(painter, metrics, rect.left(), rect.width(), rect.top() + int(1.5 * h), m_seat.lastName);
    if (!m_classroom.Model().HideScores()) {
        const int baseline = int(rect.top() + rect.height() - 1.2 * h) + metrics.ascent();
        painter.drawText(rect.left() + 7, baseline, m_seat.scoreText);
        painter.drawText(rect.left() + rect.width() - 7 - metrics.horizontalAdvance(m_seat.gradeText), baseline,
            m_seat.gradeText);
    }
    painter.restore();
}
