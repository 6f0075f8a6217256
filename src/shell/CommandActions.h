#pragma once

#include "resources/CommandTable.h"

#include <QIcon>
#include <QObject>
#include <QStringList>

#include <map>
#include <vector>

class CommandRouter;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct CommandState;

// The actions of every command in the table: one action per command for toolbars and
// shortcuts, and the menus built from the table's rows. Every item sends its command
// through the router and shows the state the router reports, refreshed when a menu
// opens and whenever RefreshAll is called.
class CommandActions : public QObject
{
    Q_OBJECT
public:
    struct RecentFile {
        QString label; // "&1 name"
        QIcon icon;
    };

    // The shortcuts of the actions work anywhere in the window.
    CommandActions(CommandRouter& router, QWidget* window);

    // Null for a command the table does not hold.
    QAction* Action(int id) const;
    // Fills the bar with the given menu, replacing what it held.
    void BuildMenuBar(QMenuBar* bar, MenuResource menu);
    // A drop-down or pop-up menu owned by the parent.
    QMenu* BuildMenu(MenuResource menu, QWidget* parent);

    void RefreshAll();
    // Shows the router's state in a menu: each item, and its separators where items are
    // shown on both sides.
    void RefreshMenu(QMenu* menu);
    // Every menu of the menu bar, without waiting for one to open: the items that only
    // some classes have come and go with the class in front.
    void RefreshMenuBar();
    // The recent files that take the place of the first recent-file item.
    void SetRecentFiles(std::vector<RecentFile> files);

    // Sends the command through the router, then refreshes the actions.
    bool Run(int id);

Q_SIGNALS:
    // Every action shows the router's state again; buttons outside the table follow.
    void Refreshed();
    // A command was sent through the router and has run.
    void Ran(int id);

private:
    QMenu* Submenu(QWidget* root, std::map<QString, QMenu*>& made, const QString& path);
    void AddRow(QMenu* menu, const CommandRow& row);
    void PlaceRecentFiles(QMenu* menu);
    static void Apply(QAction* action, const CommandState& state);
    static void ShowSeparatorsBetweenItems(QMenu* menu);

    CommandRouter& m_router;
    QWidget* m_window;
    QMenuBar* m_menuBar = nullptr;
    std::map<int, QAction*> m_actions;
    std::vector<RecentFile> m_recentFiles;
};
