/*
 * Hands set-up messages to the prompt and does nothing when it is null, so callers need not test
 * it first.
 */
#include "setup/SetupMessages.h"

#include "platform/ProgramName.h"
#include "platform/Prompt.h"

namespace {

const QString kUnnamedCategoriesLeftOut = QStringLiteral(
    "Assignment Categories without names will not be created. \n\n If you wish to add assigment "
    "categories after your class has been created, \nselect \"Add Categories\" from the Class menu.");

} // namespace

void SetupMessages::Tell(Prompt* prompt, const QString& text)
{
    if (prompt)
        prompt->Inform(ProgramName::kTitle, text, Prompt::Icon::Warning);
}

void SetupMessages::TellUntitled(Prompt* prompt, const QString& text)
{
    if (prompt)
        prompt->Inform(QString(), text, Prompt::Icon::None);
}

void SetupMessages::TellUnnamedCategoriesLeftOut(Prompt* prompt)
{
    // The answer is dropped because SubjectSetup::Run calls this after the categories have been
    // built, when there is nothing left to decide.
    if (prompt)
        prompt->Ask(
            ProgramName::kTitle, kUnnamedCategoriesLeftOut, Prompt::Icon::None, Prompt::Buttons::OkCancel);
}
