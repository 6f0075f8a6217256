#pragma once

#include <QDialog>

#include <functional>

class QPlainTextEdit;

// "Mail Message": the text that goes with a mailed report, above the teacher's name.
// Default Message puts the default text of the class back (and keeps it as the saved text).
class CGBDialogEMail : public QDialog
{
    Q_OBJECT
public:
    CGBDialogEMail(const QString& text, const QString& signature, std::function<QString()> defaultText,
        QWidget* parent = nullptr);

    QString Text() const;

private:
    QPlainTextEdit* m_body;
};
