#pragma once

#include <QDialog>

class QLineEdit;

// A web dialog of one text under a line that says what it is, with OK and Cancel.
class WebTextDialog : public QDialog
{
    Q_OBJECT
public:
    WebTextDialog(const QString& title, const QString& label, const QString& text, bool readOnly,
        QWidget* parent = nullptr);

    QString Text() const;

private:
    QLineEdit* m_edit;
};
