#pragma once

#include <QDialog>

class QPlainTextEdit;

// A student's own comment, several lines long, under the student's name; Enter starts a
// new line.
class CGBDialogIndividualComments : public QDialog
{
public:
    // student: the name as stored; comment: as the class keeps it, "\r\n" between lines.
    CGBDialogIndividualComments(const QString& student, const QString& comment, QWidget* parent = nullptr);

    // The comment as typed, "\r\n" between lines.
    QString Comment() const;

private:
    QPlainTextEdit* m_edit = nullptr;
};
