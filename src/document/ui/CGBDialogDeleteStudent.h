#pragma once

#include <QDialog>

// "Delete Student": names the student whose records go; OK confirms.
class CGBDialogDeleteStudent : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogDeleteStudent(const QString& name, QWidget* parent = nullptr);
};
