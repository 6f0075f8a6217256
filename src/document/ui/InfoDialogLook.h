#pragma once

#include <QString>

class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The look the two information dialogs share: a light cyan background behind black labels,
// and edits named after their control ids so that tests and callers find them.
class InfoDialogLook
{
public:
    static void Apply(QDialog& dialog);
    // A one-line edit of at most `limit` characters (0: no limit).
    static QLineEdit* LineEdit(int id, int limit, QWidget* parent);
    static QPlainTextEdit* TextEdit(int id, QWidget* parent);
    // A multi-line text as an edit shows it, and back as stored, with CR LF line ends.
    static QString Shown(const QString& stored);
    static QString Stored(const QString& shown);
};
