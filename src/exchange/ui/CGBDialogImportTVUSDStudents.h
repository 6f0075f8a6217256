#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QCheckBox;

// The district import's class numbers, one checked row each: the students of every
// checked class go into the class.
class CGBDialogImportTVUSDStudents : public QDialog
{
public:
    CGBDialogImportTVUSDStudents(const QStringList& classNumbers, QWidget* parent);

    // The class numbers whose boxes are checked, in the dialog's order.
    QStringList Chosen() const;

private:
    QStringList m_classNumbers;
    std::vector<QCheckBox*> m_checks;
};
