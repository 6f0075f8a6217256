#pragma once

#include <QLineEdit>

class CGBSeatPane;

// The score editor of a seat: a one-line edit inside the seat, shown while the teacher
// types a score. Tab, Enter and the arrow keys move to another seat (storing the score);
// Delete empties the text; typed characters are checked as the grid checks scores.
class CGBSeatEditPane : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int kSeatEditorId = 9999;

    explicit CGBSeatEditPane(CGBSeatPane& seat);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    CGBSeatPane& m_seat;
};
