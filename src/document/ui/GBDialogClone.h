#pragma once

#include "document/CGDoc.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;

// "Begin New Grading Period": what the new period carries forward, the student names and
// one of grade averages, grade totals or assignments; nothing is chosen at first.
class GBDialogClone : public QDialog
{
    Q_OBJECT
public:
    explicit GBDialogClone(QWidget* parent = nullptr);

    BlankCopyChoice Choice() const;

private:
    QCheckBox* m_names;
    QButtonGroup* m_carry;
};
