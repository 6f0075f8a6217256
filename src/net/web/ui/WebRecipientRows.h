#pragma once

#include <QStringList>

#include <vector>

class CGDoc;
class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The students of an upload dialog, one row each: the name as stored, an edit holding the
// student's web ID (where the teacher may type a parent e-mail) and a check box, checked
// when the student has a web ID; the edit of the first student without one has the focus.
// Under the rows, "Remove Checks" unchecks every row and becomes "Check All", which checks
// every row again. Edit n is named 6000 + n and check box n 5000 + n; an empty student
// row has neither.
class WebRecipientRows
{
public:
    WebRecipientRows(QDialog* dialog, QVBoxLayout* layout, const QString& checkHeading, CGDoc& doc);

    std::vector<bool> Checked() const;
    // The text of each row's edit; null for an empty row.
    QStringList WebIds() const;

private:
    void Toggle();

    std::vector<QCheckBox*> m_checks;
    std::vector<QLineEdit*> m_edits;
    QPushButton* m_toggle = nullptr;
    bool m_allChecked = true;
};
