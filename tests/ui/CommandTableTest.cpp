/*
 * Checks the table behind menus and commands in its two forms: the raw rows, where an id of 0 is a
 * separator, and the finished command entries made from them. Some tests walk the whole table for
 * rules that must hold for its rows or commands, others compare single commands and whole
 * drop-down menus with fixed values.
 */
#include "resources/CommandTable.h"

#include <QSet>

#include <gtest/gtest.h>

#include <map>

TEST(CommandTable, EachCommandHasOneNameAndANumberOfItsOwn)
{
    // One map for each direction: the first catches an id with two names, the second a name with
    // two ids.
    std::map<int, QString> nameOf;
    std::map<QString, int> idOf;
    for (const CommandRow& row : CommandTable::Rows()) {
        if (row.id == 0)
            continue;
        const QString name = QString::fromLatin1(row.name);
        EXPECT_TRUE(name.startsWith(QLatin1String("ID_"))) << row.id;
        // emplace does not overwrite an existing entry but returns it, so a command listed in
        // several rows is compared with the name it had first.
        const auto [byId, newId] = nameOf.emplace(row.id, name);
        EXPECT_EQ(byId->second, name) << row.id;
        const auto [byName, newName] = idOf.emplace(name, row.id);
        EXPECT_EQ(byName->second, row.id) << name.toStdString();
    }
    // Repeated rows fall together in the map, so this also proves that the finished list holds as
    // many commands as there are different ids.
    EXPECT_EQ(nameOf.size(), CommandTable::Commands().size());
}

TEST(CommandTable, EveryCommandHasATextAndAStatusPrompt)
{
    for (const CommandInfo& info : CommandTable::Commands()) {
        EXPECT_FALSE(info.text.isEmpty()) << info.name.toStdString();
        EXPECT_FALSE(info.prompt.isEmpty()) << info.name.toStdString();
    }
}

TEST(CommandTable, MenuRowsNameTheirPlaceAndSeparatorsCarryNothing)
{
    for (const CommandRow& row : CommandTable::Rows()) {
        // Rows of these two menus need a path that is neither null nor empty; this covers
        // separators too.
        if (row.menu == MENU_FRAME || row.menu == MENU_CLASS) {
            EXPECT_TRUE(row.path && *row.path) << row.id;
        }
        if (row.id == 0) {
            EXPECT_TRUE(!row.name && !row.text && !row.prompt);
        } else {
            EXPECT_TRUE(row.text) << row.id;
        }
    }
}

TEST(CommandTable, SplitsTextAcceleratorPromptAndButtonText)
{
    const CommandInfo* open = CommandTable::Find(ID_FILE_OPEN);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->name, QStringLiteral("ID_FILE_OPEN"));
    EXPECT_EQ(open->text, QStringLiteral("&Open..."));
    EXPECT_EQ(open->accelerator, QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(open->prompt, QStringLiteral("Open an existing class"));
    EXPECT_EQ(open->buttonText, QStringLiteral("Open"));

    const CommandInfo* summary = CommandTable::Find(ID_PRINT_GRADE_SUMMARY);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text, QStringLiteral("&Print Grade Summary"));
    EXPECT_EQ(summary->accelerator, QKeySequence(QStringLiteral("Ctrl+P")));
    // An id that is not in the table gives nullptr, so callers must check the result before using
    // it.
    EXPECT_EQ(CommandTable::Find(12345), nullptr);
}

TEST(CommandTable, DropDownMenusCarryTheirOwnNumbers)
{
    // Keeps the order of the rows and the zeros of separators, so the comparisons below cover the
    // layout of a menu as well as its commands.
    const auto ids = [](MenuResource menu) {
        QList<int> list;
        for (const CommandRow* row : CommandTable::MenuRows(menu))
            list.append(row->id);
        return list;
    };
    // The drop-down's "Print Assignment Information" is where the district student import
    // is reached; "Print Daily Journal" runs the Print menu's command of that name.
    EXPECT_EQ(ids(MENU_PRINT), (QList<int>{32776, 32858, 32795, 32797, 32796, 0, 32875, 32873, 0, 32902, 32905, 32904, ID_PRINT_DAILY_JOURNAL}));
    EXPECT_EQ(ids(MENU_UPLOAD), (QList<int>{32935, 32915, 32916, 32917}));
    EXPECT_EQ(ids(MENU_GRAPHS), (QList<int>{32855, 32839, 32842, 32848, 32838}));
    EXPECT_EQ(ids(MENU_SORT), (QList<int>{32949, 32950, 32951, 32952, 32953, 32954}));
    EXPECT_EQ(ids(MENU_RECENT_CLASSES), (QList<int>{57616}));
    EXPECT_EQ(ids(MENU_STUDENT_POPUP), (QList<int>{0, 34048, 0}));
}
