#pragma once

#include <QDialog>

// "Enter Student Information": whether to enter the students' information now (YES) or
// later (NO).
class CGBDialogEnterStudentInfo : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogEnterStudentInfo(QWidget* parent = nullptr);
};
