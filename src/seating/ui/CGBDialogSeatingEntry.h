#pragma once

#include <QDialog>

class QLineEdit;

// A seating question of one line: a text, one edit field, OK and Cancel. The naming of a
// seat arrangement and the group size of ability grouping are made from it.
class CGBDialogSeatingEntry : public QDialog
{
    Q_OBJECT
public:
    QLineEdit* Edit() const { return m_edit; }

protected:
    CGBDialogSeatingEntry(const QString& title, const QString& text, int editId, const QString& initial,
        QWidget* parent);

private:
    QLineEdit* m_edit;
};
