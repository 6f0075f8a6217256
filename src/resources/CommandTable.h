#pragma once

#include "resources/CommandIds.h"

#include <QKeySequence>
#include <QString>

#include <span>
#include <vector>

// The menus built from the command table: the menu bar without and with an open class,
// the drop-down menus of toolbar buttons and the pop-up menus of the grid panes.
enum MenuResource : int {
    MENU_NONE = 0,
    MENU_FRAME = 128,
    MENU_CLASS = 129,
    MENU_ATTENDANCE_POPUP = 307,
    MENU_RECENT_CLASSES = 349,
    MENU_PRINT = 350,
    MENU_SEATS_ASSIGNMENT = 3113,
    MENU_SEATS_ATTENDANCE = 3114,
    MENU_SORT = 3115,
    MENU_SEATS_ARRANGEMENT = 3117,
    MENU_UPLOAD = 4116,
    MENU_CELL_POPUP = 4122,
    MENU_STUDENT_POPUP = 4123,
    MENU_GRAPHS = 4366,
};

// One row of the command table: one item of one menu, or a command that no menu carries.
// A command in several menus has one row per menu; its prompt and icon are given once.
struct CommandRow {
    MenuResource menu;
    const char* path;   // sub-menus from the menu's top, " > " between them ("&File > &Import")
    int id;             // 0 for a separator
    const char* name;   // "ID_FILE_NEW"
    const char* text;   // menu text, then a tab and the accelerator ("&New\tCtrl+N")
    const char* prompt; // status-bar prompt, then '\n' and the toolbar button text
    const char* icon;   // freedesktop icon name
};

// What a command is, gathered from its rows.
struct CommandInfo {
    int id = 0;
    QString name;
    QString text;        // the first menu text, without the accelerator
    QKeySequence accelerator;
    QString prompt;      // status-bar prompt
    QString buttonText;  // label and tip of a toolbar button
    QString icon;
};

class CommandTable
{
public:
    static std::span<const CommandRow> Rows();
    // Every command once, in the order of its first row.
    static const std::vector<CommandInfo>& Commands();
    // Null for an id the table does not hold.
    static const CommandInfo* Find(int id);
    static std::vector<const CommandRow*> MenuRows(MenuResource menu);

    // "&Open...\tCtrl+O" -> "&Open..."; and the accelerator part alone.
    static QString MenuLabel(const char* text);
    static QString AcceleratorText(const char* text);
};
