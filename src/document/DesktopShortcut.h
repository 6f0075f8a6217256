#pragma once

#include <QString>

#include <functional>

class Prompt;

// Shortcuts to a class file, written as freedesktop entries in the applications menu and
// on the desktop. The class decides when to offer them; this writes them.
class DesktopShortcut
{
public:
    // The teacher's answer to the shortcut offer.
    struct Choice {
        bool accepted = false;     // "Yes"
        bool desktop = true;       // "Desktop", checked at first
        bool startMenu = false;    // "Start Menu"
        bool dontAskAgain = false; // "Don't ask about shortcuts again."
    };

    // The services the offer uses; the program installs its dialog and the real folders,
    // tests install their own.
    struct Environment {
        std::function<Choice()> ask;   // the shortcut dialog; without one the class asks through its prompt
        QString desktopFolder;
        QString menuFolder;            // the applications menu
        QString program;               // the program the entry starts
    };

    // Asks through the prompt given (declined without one): Yes gives the desktop link
    // only, the dialog's preset.
    static Choice AskThroughPrompt(Prompt* prompt);
    // The environment in force: at first no dialog, the desktop and applications folders
    // of QStandardPaths and this program's own path.
    static Environment& Current();

    // Writes "<folder>/<name>.desktop" opening the class file with the program, replacing
    // an existing one. False when the folder or the file cannot be written.
    static bool Write(const QString& folder, const QString& name, const QString& classPath);
    // The file name a link of that name gets: characters that cannot stand in a file name
    // become '-'.
    static QString EntryFileName(const QString& name);
};
