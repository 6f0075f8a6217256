#pragma once

#include "platform/Prompt.h"

// The prompt of the running program: message boxes without an owner window and the
// platform's file dialogs.
class MessageBoxPrompt : public Prompt
{
public:
    Answer Ask(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
    std::optional<QString> AskFileName(const FileRequest& request) override;

    // Message texts break lines with a lone carriage return as well as a line feed.
    static QString DisplayText(const QString& text);
};
