#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;

// "Add Category": the category's name (edit 1049, 30 characters) and its number of
// assignments (edit 1047, 1 to 99, 10 at first).
class CGBDialogAddCategory : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogAddCategory(QWidget* parent = nullptr);

    QString Name() const;
    int Assignments() const;

private:
    QLineEdit* m_name;
    QSpinBox* m_assignments;
};
