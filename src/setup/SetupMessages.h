#pragma once

#include <QString>

class Prompt;

// The messages of setting up a class, shown through the prompt given (none without one).
class SetupMessages
{
public:
    // With the program's title.
    static void Tell(Prompt* prompt, const QString& text);
    // Without a title.
    static void TellUntitled(Prompt* prompt, const QString& text);
    // That the categories of the rows without a name were not made (OK and Cancel, either
    // goes on).
    static void TellUnnamedCategoriesLeftOut(Prompt* prompt);
};
