#pragma once

#include <QObject>

class QWidget;

// Keeps every dialog at least as wide as its title, so that the title bar shows the whole
// title: as a dialog is shown, or its title changes while shown, it is widened to the width
// of the title bar's text (the title and the program's name) in a bold font, with a margin
// for the window manager's own font, plus room for the window's icon and buttons.
// One filter on the application serves every dialog, message box and wizard page.
class DialogTitleWidth : public QObject
{
    Q_OBJECT
public:
    // Watches the application's dialogs while `owner` lives.
    static void Install(QObject& owner);
    // The title as the title bar shows it: the window's title and the program's name.
    static QString ShownTitle(const QWidget& window);
    // The least width that shows that title whole, with room to spare for the window
    // manager's font.
    static int TitleWidth(const QWidget& window);
    // Widens the dialog to TitleWidth, but no wider than the screen; nothing for a dialog
    // wide enough.
    static void Fit(QWidget& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
