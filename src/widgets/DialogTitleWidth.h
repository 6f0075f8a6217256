#pragma once

#include <QObject>

class QWidget;

// Keeps every dialog at least as wide as its title, so that the title bar shows the whole
// title: as a dialog is shown, or its title changes while shown, it is widened to the
// title's width in the title bar's bold font plus room for the window's icon and buttons.
// One filter on the application serves every dialog, message box and wizard page.
class DialogTitleWidth : public QObject
{
    Q_OBJECT
public:
    // Watches the application's dialogs while `owner` lives.
    static void Install(QObject& owner);
    // The least width that shows the window's title whole.
    static int TitleWidth(const QWidget& window);
    // Widens the dialog to TitleWidth; nothing for a dialog wide enough.
    static void Fit(QWidget& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
