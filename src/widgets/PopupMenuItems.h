#pragma once

#include "resources/CommandTable.h"

#include <QPoint>
#include <QStringList>

#include <functional>
#include <optional>

class CGBSubject;
class QContextMenuEvent;
class QMenu;
class QWidget;

// The items of the pop-up menus of the grid panes and the seating chart, each action
// carrying its command id as its data: the rows of a menu of the command table, the
// "Classroom" item and the categories of a subject, which the class window answers
// (ID_SHOW_CATEGORY_FIRST ..).
class PopupMenuItems
{
public:
    static constexpr int kMaxCategoryItems = 20;

    // The table's rows of the menu, each enabled as `enabled` answers for its command.
    static void AddCommands(QMenu& menu, MenuResource resource, const std::function<bool(int)>& enabled);
    // "Classroom", ID_SHOW_CATEGORY_FIRST.
    static void AddClassroom(QMenu& menu);
    // The subject's categories, the summary first, as ID_SHOW_CATEGORY_FIRST + 1 + i, at
    // most kMaxCategoryItems; none without a subject. Each takes a letter that no item of
    // the menu has (MenuLetters).
    static void AddCategories(QMenu& menu, const CGBSubject* subject);
    // The texts of the menu's items.
    static QStringList Texts(const QMenu& menu);
    // Shows the menu at the point; the command of the item chosen, none when the menu was
    // closed without a choice.
    static std::optional<int> Exec(QMenu& menu, QPoint globalPoint);
    // Where a pop-up menu of the widget opens: at the mouse, or for the keyboard's menu key
    // at the widget's top-left corner moved by (5, 5).
    static QPoint MenuPoint(const QWidget& widget, const QContextMenuEvent& event);
};
