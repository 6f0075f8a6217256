#pragma once

#include <QDialog>

class QCheckBox;

// "Count Missing Assignments": the caller's explanation and whether missing assignments
// count as zero (else they are excused).
class CGBDialogCountMissingAssignments : public QDialog
{
    Q_OBJECT
public:
    CGBDialogCountMissingAssignments(const QString& text, bool countAsZero, QWidget* parent = nullptr);

    bool CountAsZero() const;

private:
    QCheckBox* m_countAsZero;
};
