#pragma once

#include <QDialog>

class QRadioButton;
class QSpinBox;

// "Add Students": how many (edit 1028, 1 to 99) and where, "Above Selection" or "To end of
// list" (radio group from 1029, the end chosen at first).
class CGBDialogAddStudents : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogAddStudents(QWidget* parent = nullptr);

    int Count() const;
    bool AboveSelection() const;

private:
    QSpinBox* m_count;
    QRadioButton* m_above;
};
