#pragma once

#include "setup/ClassSetupForms.h"

#include <QDialog>

class QLineEdit;

// "Class Setup Wizard": the class's name, term, contact phone and e-mail, how many
// students and subjects it has, and the teacher's and the school's names. NEXT is refused while a count or a text is out of range.
class CGBOpenDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CGBOpenDialog(const ClassDataForm& form, QWidget* parent = nullptr);

    ClassDataForm Form() const;
    void accept() override;

private:
    QLineEdit* m_class;
    QLineEdit* m_term;
    QLineEdit* m_phone;
    QLineEdit* m_students;
    QLineEdit* m_subjects;
    QLineEdit* m_email;
    QLineEdit* m_teacher;
    QLineEdit* m_school;
};
