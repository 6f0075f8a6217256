#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Every message and question that the program puts to the user goes through this
// interface: the UI shows message boxes and file dialogs, tests answer from a script.
class Prompt
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
    enum class Answer { Ok, Cancel, Yes, No, Retry };

    struct FileRequest {
        bool save = false;         // a file to write rather than to open
        bool folder = false;       // a folder rather than a file
        QString title;
        QString filter;            // "Description (*.ext)"
        QString defaultName;       // suggested name or folder
        QString defaultSuffix;     // appended when the user gives none
    };

    virtual ~Prompt() = default;

    // Shows a message and returns the button chosen.
    virtual Answer Ask(const QString& title, const QString& text, Icon icon, Buttons buttons) = 0;
    // Asks as Ask does; the question goes by itself, answered `settled`, once `settledNow`
    // says that what it asked about has come about meanwhile.
    virtual Answer AskUntil(const QString& title, const QString& text, Icon icon, Buttons buttons,
        const std::function<bool()>& settledNow, Answer settled)
    {
        return settledNow() ? settled : Ask(title, text, icon, buttons);
    }
    // Asks for a file name; empty when the user cancels.
    virtual std::optional<QString> AskFileName(const FileRequest& request) = 0;

    void Inform(const QString& title, const QString& text, Icon icon = Icon::Information)
    {
        Ask(title, text, icon, Buttons::Ok);
    }

    // Shows a message the program shows once for good; true when the teacher saw it, so
    // that the caller records it as shown. A program without a user tells it once a run
    // and says false: the message stays owed to the window.
    virtual bool InformOnce(const QString& title, const QString& text, Icon icon)
    {
        Inform(title, text, icon);
        return true;
    }
};
