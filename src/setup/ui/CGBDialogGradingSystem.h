/*
 * Keeps a two-way choice in one radio button; the traditional button needs no member of its own.
 */
#pragma once

#include <QDialog>

class QRadioButton;

// "Grading System": traditional or standards-based grading.
class CGBDialogGradingSystem : public QDialog
{
    Q_OBJECT
public:
    explicit CGBDialogGradingSystem(bool standardsBased, QWidget* parent = nullptr);

    bool StandardsBased() const;

private:
    QRadioButton* m_standards;
};
