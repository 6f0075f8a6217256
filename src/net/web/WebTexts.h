#pragma once

#include "platform/ProgramName.h"
#include "platform/Prompt.h"

#include <QString>

// The title, the maker's addresses and the message helpers every web command shares.
namespace WebTexts {

inline const QString& kTitle = ProgramName::kTitle;
inline const QString kSupportAddress = QStringLiteral("support@rudodiruv.example");

// A message or question through the program's prompt; No (or Ok) without one.
Prompt::Answer Ask(const QString& text, Prompt::Icon icon, Prompt::Buttons buttons);
void Show(const QString& text, Prompt::Icon icon = Prompt::Icon::None);
bool AskYes(const QString& text, Prompt::Icon icon);

} // namespace WebTexts
