#pragma once

#include <QDialog>

// "Grade Color": whether to change the colour of one letter, answered YES or NO.
class CGBDialogGradeColor : public QDialog
{
    Q_OBJECT
public:
    // `letter` is shown after the question as given (the letter and "?").
    explicit CGBDialogGradeColor(const QString& letter, QWidget* parent = nullptr);
};
