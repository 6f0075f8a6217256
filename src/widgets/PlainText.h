#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

// Text that comes from a class, a file or a service is shown as it was typed. Left alone, Qt
// takes a label's text (a message box's too) for markup when it looks like HTML (an image tag
// loads whatever file it names), a '&' in a tab, menu item or button for a keyboard mnemonic,
// and "[*]" in a window title for the mark of unsaved changes.
class PlainText : public QObject
{
    Q_OBJECT
public:
    // While `owner` lives, every label of the application, a message box's among them, shows
    // its text as plain text; no label of the program is rich text.
    static void Install(QObject& owner);
    // The text for a tab, a menu item or a button: each '&' shown, none a mnemonic.
    static QString ForMnemonics(const QString& text);
    // The text for a window title: "[*]" shown, not taken for the unsaved-changes mark.
    static QString ForWindowTitle(const QString& text);
    // A column or section heading, drawn bold.
    static QLabel* Heading(const QString& text, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
