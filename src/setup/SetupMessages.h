#pragma once

#include <QString>

// The messages of setting up a class, shown through the application's prompt.
class SetupMessages
{
public:
    // With the program's title.
    static void Tell(const QString& text);
    // Without a title.
    static void TellUntitled(const QString& text);
    // That the categories of the rows without a name were not made (OK and Cancel, either
    // goes on).
    static void TellUnnamedCategoriesLeftOut();
};
