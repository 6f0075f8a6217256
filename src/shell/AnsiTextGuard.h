#pragma once

#include <QObject>
#include <QString>

class QDialog;
class QLineEdit;
class QTextDocument;
class QWidget;

// Keeps text that the class file cannot store out of every text field of the program. The
// class file holds 8-bit text (Windows-1252): any other character would come back as "?".
// Installed once as an event filter of the application, it gives each line edit, plain
// text edit and text edit the same rule when the field is first shown (polished): an edit
// that would add such characters, typed, pasted, dropped or composed, is refused whole, and
// a short message beside the field names them. Left alone are fields with a validator of
// their own (numbers), the fields of the platform's file, print, font and colour dialogs,
// and fields marked AllowAnyText, whose text never goes into a class file.
class AnsiTextGuard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Marks a field, and every field inside it, as free of the rule.
    static void AllowAnyText(QWidget& field);
    // The characters of `text` that the class file cannot store, each once, in order.
    static QString Unstorable(const QString& text);
    // Tells the teacher, beside the field, that these characters were refused.
    static void Refuse(QWidget& field, const QString& characters);
    // The message of Refuse.
    static QString RefusalText(const QString& characters);
    // Whether every text field of the dialog that the rule guards and the teacher can edit
    // holds text the class file can store, as it must when OK stores it. A text put into a
    // field by the program rather than typed (a name from the profile) passed no rule: the
    // first field holding a character that cannot be stored is named in a message (the
    // prompt's, with the character and the field's label) and takes the focus, and false
    // comes back.
    static bool Storable(QDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool Guarded(const QWidget& field);
    static void Guard(QLineEdit& edit);
    static void Guard(QTextDocument& document, QWidget& field);
};
