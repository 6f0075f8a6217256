#pragma once

#include <QDialog>

class QLineEdit;

// "Change Previous Average": a student's average carried from an earlier grading period,
// in box 1119.
class CGBChangePrevAverage : public QDialog
{
public:
    explicit CGBChangePrevAverage(const QString& average, QWidget* parent = nullptr);

    QString Average() const;

private:
    QLineEdit* m_edit;
};
