/*
 * Sorts the keys typed into a seat's score editor: movement keys go to the seat, Delete empties
 * the field, and a single printable character must pass the score check before the line edit gets
 * it.
 */
#include "seating/ui/CGBSeatEditPane.h"

#include "document/CGDoc.h"
#include "grid/ui/GridStyle.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "seating/ClassroomSeat.h"
#include "seating/SeatScore.h"
#include "seating/ui/CGBClassroomPane.h"
#include "seating/ui/CGBSeatPane.h"

#include <QKeyEvent>

CGBSeatEditPane::CGBSeatEditPane(CGBSeatPane& seat)
    : QLineEdit(&seat)
    , m_seat(seat)
{
    setObjectName(QString::number(kSeatEditorId));
}

bool CGBSeatEditPane::focusNextPrevChild(bool)
{
    // Refusing the focus change lets Tab and Shift+Tab arrive in keyPressEvent like other keys.
    return false;
}

void CGBSeatEditPane::keyPressEvent(QKeyEvent* event)
{
    if (m_seat.MoveByKey(event->key()))
        return;
    if (event->key() == Qt::Key_Delete) {
        clear();
        return;
    }
    const QString text = event->text();
    // Keys without one printable character skip the score check: Backspace, whose text is
    // character 8, goes straight to the line edit.
    if (text.size() != 1 || text[0].unicode() < 32) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const ClassroomSeat& seat = m_seat.Seat();
    CGDoc& doc = m_seat.Classroom().Document();
    switch (SeatScore::CheckTypedChar(doc.SubjectInFront(), seat.student, seat.cell, text[0])) {
    case SeatScore::Typed::Drop:
        return;
    case SeatScore::Typed::Invalid:
        GridStyle::Beep();
        if (Prompt* prompt = AppState::Global().prompt)
            prompt->Inform(ProgramName::kTitle, SeatScore::kNotAScore, Prompt::Icon::Warning);
        return;
    case SeatScore::Typed::Accept:
        doc.SetModified(true, true);
        QLineEdit::keyPressEvent(event);
        return;
    }
}
