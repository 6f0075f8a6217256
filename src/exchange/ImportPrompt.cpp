/*
 * Puts import messages to the user through the program's prompt and builds the texts that several
 * imports share.
 */
#include "exchange/ImportPrompt.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"

namespace {

constexpr int kListedItems = 20;

} // namespace

ImportPrompt ImportPrompt::Of(CGDoc& doc)
{
    return ImportPrompt(doc.Program().prompt);
}

Prompt::Answer ImportPrompt::Ask(const QString& text, Prompt::Icon icon, Prompt::Buttons buttons, const QString& title) const
{
    if (m_prompt)
        return m_prompt->Ask(title, text, icon, buttons);
    // With no prompt, a question that offers Yes gets Yes, so Confirm returns true and the import
    // goes on; other button sets get Ok.
    return buttons == Prompt::Buttons::YesNo || buttons == Prompt::Buttons::YesNoCancel ? Prompt::Answer::Yes
                                                                                        : Prompt::Answer::Ok;
}

QString ImportPrompt::Listing(const QStringList& items)
{
    // A list of 23 items gives 20 lines and then "(and 3 more)"; a list of 20 or fewer is shown
    // whole.
    QString text = items.mid(0, kListedItems).join(QLatin1Char('\r'));
    if (items.size() > kListedItems)
        text += QStringLiteral("\r(and %1 more)").arg(items.size() - kListedItems);
    return text;
}

QString ImportPrompt::TooManyStudents(int limit)
{
    return QStringLiteral("This file holds more students than a class can have (%1). Nothing was imported.").arg(limit);
}

QString ImportPrompt::TooManyColumns(int limit)
{
    return QStringLiteral("This file holds more assignments than a category can have (%1). Nothing was imported.")
        .arg(limit);
}
