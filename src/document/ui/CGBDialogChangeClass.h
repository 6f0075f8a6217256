#pragma once

#include "document/ClassInfoChoice.h"

#include <QDialog>

class CGDoc;
class QLineEdit;

// "Class Information": the class's name, period or section, grading period and contact
// number, and the teacher's web login.
class CGBDialogChangeClass : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogChangeClass(const ClassInfoChoice& info, QWidget* parent = nullptr);

    ClassInfoChoice Info() const;

    // Class > Change Class Information on the class: the dialog, and on OK its texts taken
    // into the class and the web login into `programWebId`, the one the program holds (its
    // web session's). True when the teacher chose OK.
    static bool Edit(CGDoc& doc, QString& programWebId, QWidget* parent);

private:
    QLineEdit* m_className;
    QLineEdit* m_period;
    QLineEdit* m_termName;
    QLineEdit* m_phone;
    QLineEdit* m_webId;
};
