#pragma once

#include "platform/ProgramName.h"
#include "platform/Prompt.h"

#include <QString>
#include <QStringList>

class CGDoc;

// The messages and questions of the imports, put to the teacher through the program's
// prompt that the import is given. Without a prompt a message goes nowhere and a question
// gets the answer that goes on.
class ImportPrompt
{
public:
    static inline const QString& kTitle = ProgramName::kTitle;

    explicit ImportPrompt(Prompt* prompt) : m_prompt(prompt) {}
    // Through the prompt of the program the class was made in.
    static ImportPrompt Of(CGDoc& doc);

    Prompt::Answer Ask(const QString& text, Prompt::Icon icon, Prompt::Buttons buttons,
        const QString& title = kTitle) const;
    void Warn(const QString& text) const { Ask(text, Prompt::Icon::Warning, Prompt::Buttons::Ok); }
    // A Yes/No question; true for Yes.
    bool Confirm(const QString& text, Prompt::Icon icon = Prompt::Icon::Question) const
    {
        return Ask(text, icon, Prompt::Buttons::YesNo) == Prompt::Answer::Yes;
    }

    // A list of file lines or names for a message, one per line, cut after the first 20.
    static QString Listing(const QStringList& items);
    // The class would outgrow what a class file can count.
    static QString TooManyStudents(int limit);
    static QString TooManyColumns(int limit);

private:
    Prompt* m_prompt;
};
