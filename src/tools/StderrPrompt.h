#pragma once

#include "platform/Prompt.h"

// The prompt of a program that runs without a user: every message and question goes to
// standard error, and a question gets the answer that goes on (Yes, else Ok, else Retry).
// A request for a file name gets none.
class StderrPrompt : public Prompt
{
public:
    Answer Ask(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
    std::optional<QString> AskFileName(const FileRequest& request) override;
};
