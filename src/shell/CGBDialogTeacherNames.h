#pragma once

#include "platform/TeacherNames.h"

#include <QDialog>

class QLineEdit;

// "Teacher and School": the teacher's and the school's names that report headers, the
// parent letter, mail signatures and the web account carry.
class CGBDialogTeacherNames : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogTeacherNames(const TeacherNames& names, QWidget* parent = nullptr);

    TeacherNames Names() const;

private:
    QLineEdit* m_teacher;
    QLineEdit* m_school;
};
