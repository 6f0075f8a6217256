#pragma once

#include "platform/ProgramName.h"
#include "platform/Prompt.h"

#include <QString>
#include <QStringList>

// The messages and questions of the imports, put to the teacher through the application's
// prompt. Without a prompt a message goes nowhere and a question gets the answer that
// goes on.
class ImportPrompt
{
public:
    static inline const QString& kTitle = ProgramName::kTitle;

    static Prompt::Answer Ask(const QString& text, Prompt::Icon icon, Prompt::Buttons buttons,
        const QString& title = kTitle);
    static void Warn(const QString& text) { Ask(text, Prompt::Icon::Warning, Prompt::Buttons::Ok); }
    // A Yes/No question; true for Yes.
    static bool Confirm(const QString& text, Prompt::Icon icon = Prompt::Icon::Question)
    {
        return Ask(text, icon, Prompt::Buttons::YesNo) == Prompt::Answer::Yes;
    }

    // A list of file lines or names for a message, one per line, cut after the first 20.
    static QString Listing(const QStringList& items);
    // The class would outgrow what a class file can count.
    static QString TooManyStudents(int limit);
    static QString TooManyColumns(int limit);
};
