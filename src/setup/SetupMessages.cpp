#include "setup/SetupMessages.h"

#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

void SetupMessages::Tell(const QString& text)
{
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(ProgramName::kTitle, text, Prompt::Icon::Warning);
}

void SetupMessages::TellUntitled(const QString& text)
{
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(QString(), text, Prompt::Icon::None);
}
