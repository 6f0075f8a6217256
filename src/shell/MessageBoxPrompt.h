#pragma once

#include "platform/Prompt.h"

class QMessageBox;
class QWidget;

// The prompt of the running program: message boxes and the platform's file dialogs, owned
// by the program's window in front, so that they stand over it.
class MessageBoxPrompt : public Prompt
{
public:
    Answer Ask(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
    // Whether it is settled is looked at every kSettledCheckMs while the box is open.
    static constexpr int kSettledCheckMs = 100;
    Answer AskUntil(const QString& title, const QString& text, Icon icon, Buttons buttons,
        const std::function<bool()>& settledNow, Answer settled) override;
    std::optional<QString> AskFileName(const FileRequest& request) override;

    // Message texts break lines with a lone carriage return as well as a line feed.
    static QString DisplayText(const QString& text);
    // The title a message box shows: the program's name for messages raised for the
    // application as a whole, whose title is the profile's name.
    static QString DisplayTitle(const QString& title);
    // The window a message box or dialog belongs to: the modal dialog open, else the active
    // window, else the program's main window; null before any window is shown. Never a
    // hidden window (a dialog just answered, deleted once the program is next idle) nor the
    // splash, which deletes itself on its timer: either would take its children, a box on
    // the stack among them, with it. While the splash shows, a box above no dialog has no
    // owner.
    static QWidget* Owner();

private:
    // Shows the text as typed, and a box without an owner above the splash.
    static void Dress(QMessageBox& box);
};
