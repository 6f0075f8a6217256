#pragma once

#include <QDialog>

class QPlainTextEdit;

// The student's own comment, several lines long; Enter starts a new line.
class CGBDialogIndividualComments : public QDialog
{
public:
    // comment: as the class keeps it, "\r\n" between lines.
    explicit CGBDialogIndividualComments(const QString& comment, QWidget* parent = nullptr);

    // The comment as typed, "\r\n" between lines.
    QString Comment() const;

private:
    QPlainTextEdit* m_edit = nullptr;
};
