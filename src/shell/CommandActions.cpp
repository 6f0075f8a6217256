/*
 * Turns the command table into actions, menus and key shortcuts, and keeps their look in step with
 * the router's state. Each command has one shared action that carries its keys; each menu row gets
 * a further action with the menu's own wording. Both kinds lead to Run, which passes the command
 * to the router and then refreshes the shared actions. Menu actions are refreshed apart from
 * these, when their menu is about to open or through RefreshMenuBar.
 */
#include "shell/CommandActions.h"

#include "resources/CommandIcons.h"
#include "shell/CommandRouter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QWidget>

namespace {

const char* const kDefaultText = "defaultText";
const char* const kRecentItem = "recentItem";

// Further keys that run a command besides the one its menu text shows.
const std::multimap<int, QKeySequence>& ExtraShortcuts()
{
    static const std::multimap<int, QKeySequence> extra = {
        {ID_HELP_TOPICS, QKeySequence(QStringLiteral("Shift+F1"))},
    };
    return extra;
}

int CommandOf(const QAction* action)
{
    return action->data().toInt();
}

QString WithoutMnemonic(QString text)
{
    // Only an ampersand not followed by another one goes: "&Open" becomes "Open", and "A && B"
    // becomes "A & B".
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

} // namespace

CommandActions::CommandActions(CommandRouter& router, QWidget* window)
    : QObject(window)
    , m_router(router)
    , m_window(window)
{
    for (const CommandInfo& info : CommandTable::Commands()) {
        auto* action = new QAction(info.text, window);
        action->setData(info.id);
        action->setProperty(kDefaultText, info.text);
        const QString button = info.buttonText.isEmpty() ? WithoutMnemonic(info.text) : info.buttonText;
        action->setIconText(button);
        action->setToolTip(button);
        action->setStatusTip(info.prompt);
        action->setIcon(CommandIcons::Icon(info.icon));
        QList<QKeySequence> keys;
        if (!info.accelerator.isEmpty())
            keys.append(info.accelerator);
        const auto [first, last] = ExtraShortcuts().equal_range(info.id);
        for (auto it = first; it != last; ++it)
            keys.append(it->second);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { Run(id); });
        // The keys work only once the action has been added to a widget of the window, whether or
        // not a toolbar shows it.
        window->addAction(action);
        m_actions.emplace(id, action);
    }
}

QAction* CommandActions::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CommandActions::BuildMenuBar(QMenuBar* bar, MenuResource menu)
{
    // The bar owns the menus it made; clear() only takes their actions away.
    for (QAction* top : bar->actions()) {
        if (top->menu())
            top->menu()->deleteLater();
    }
    bar->clear();
    m_menuBar = bar;
    std::map<QString, QMenu*> made;
    for (const CommandRow* row : CommandTable::MenuRows(menu))
        AddRow(Submenu(bar, made, QString::fromLatin1(row->path)), *row);
}

QMenu* CommandActions::BuildMenu(MenuResource menu, QWidget* parent)
{
    auto* root = new QMenu(parent);
    connect(root, &QMenu::aboutToShow, this, [this, root] { RefreshMenu(root); });
    // The empty path stands for the root, so rows without a path land directly in the popup menu.
    std::map<QString, QMenu*> made{{QString(), root}};
    for (const CommandRow* row : CommandTable::MenuRows(menu))
        AddRow(Submenu(root, made, QString::fromLatin1(row->path)), *row);
    return root;
}

QMenu* CommandActions::Submenu(QWidget* root, std::map<QString, QMenu*>& made, const QString& path)
{
    if (const auto it = made.find(path); it != made.end())
        return it->second;
    const QString separator = QStringLiteral(" > ");
    // The path is split at its last separator and the menus above it are found or made first: "A >
    // B > C" adds C to the menu of "A > B", which in turn is added to A.
    const qsizetype split = path.lastIndexOf(separator);
    const QString title = split < 0 ? path : path.mid(split + separator.size());
    QMenu* menu = nullptr;
    if (split >= 0)
        menu = Submenu(root, made, path.left(split))->addMenu(title);
    else if (auto* bar = qobject_cast<QMenuBar*>(root))
        menu = bar->addMenu(title);
    else
        menu = static_cast<QMenu*>(root)->addMenu(title);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { RefreshMenu(menu); });
    made.emplace(path, menu);
    return menu;
}

void CommandActions::AddRow(QMenu* menu, const CommandRow& row)
{
    if (row.id == 0) {
        menu->addSeparator();
        return;
    }
    const CommandInfo* info = CommandTable::Find(row.id);
    const QString text = QString::fromLatin1(row.text);
    // No shortcut is set on this action: the shared action has the keys, and a second one with the
    // same key in the window would make the key ambiguous.
    auto* action = menu->addAction(Action(row.id)->icon(), text);
    action->setData(row.id);
    action->setProperty(kDefaultText, text);
    action->setStatusTip(info->prompt);
    const int id = row.id;
    connect(action, &QAction::triggered, this, [this, id] { Run(id); });
}

void CommandActions::RefreshAll()
{
    for (const auto& [id, action] : m_actions)
        Apply(action, m_router.State(id));
    Q_EMIT Refreshed();
}

void CommandActions::RefreshMenu(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && !action->menu())
            Apply(action, m_router.State(CommandOf(action)));
    }
    // The recent files come before the separators, since they change which items are visible.
    PlaceRecentFiles(menu);
    ShowSeparatorsBetweenItems(menu);
}

void CommandActions::RefreshMenuBar()
{
    if (!m_menuBar)
        return;
    std::vector<QMenu*> menus;
    for (QAction* top : m_menuBar->actions()) {
        if (top->menu())
            menus.push_back(top->menu());
    }
    // Walks the submenus with a list of menus still to do. The actions are read after RefreshMenu,
    // which may have replaced the recent file items.
    while (!menus.empty()) {
        QMenu* menu = menus.back();
        menus.pop_back();
        RefreshMenu(menu);
        for (QAction* action : menu->actions()) {
            if (action->menu())
                menus.push_back(action->menu());
        }
    }
}

void CommandActions::ShowSeparatorsBetweenItems(QMenu* menu)
{
    // A separator waits here until a visible item follows it. One with no visible item before it,
    // one followed by another separator and one at the end are hidden: for separator, A,
    // separator, hidden item, separator, B only the third separator shows.
    QAction* pending = nullptr;
    bool itemBefore = false;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            if (pending)
                pending->setVisible(false);
            pending = action;
            continue;
        }
        if (!action->isVisible())
            continue;
        if (pending)
            pending->setVisible(itemBefore);
        pending = nullptr;
        itemBefore = true;
    }
    if (pending)
        pending->setVisible(false);
}

void CommandActions::SetRecentFiles(std::vector<RecentFile> files)
{
    m_recentFiles = std::move(files);
}

void CommandActions::PlaceRecentFiles(QMenu* menu)
{
    QAction* placeholder = nullptr;
    for (QAction* action : menu->actions()) {
        // This test must come first: the first recent file has the same command as the placeholder
        // and only the property tells them apart. Deleting an action takes it out of the menu; the
        // loop runs over a copy of the list.
        if (action->property(kRecentItem).toBool())
            delete action;
        else if (CommandOf(action) == ID_FILE_MRU_FILE1)
            placeholder = action;
    }
    if (!placeholder)
        return;
    // The placeholder shows only while there are no recent files, but it stays in the menu to mark
    // where they go.
    placeholder->setVisible(m_recentFiles.empty());
    for (std::size_t i = 0; i < m_recentFiles.size(); ++i) {
        const int id = ID_FILE_MRU_FILE1 + int(i);
        auto* item = new QAction(m_recentFiles[i].icon, m_recentFiles[i].label, menu);
        item->setData(id);
        item->setProperty(kRecentItem, true);
        // Apply falls back on this text, so it must be set before the call below.
        item->setProperty(kDefaultText, m_recentFiles[i].label);
        item->setStatusTip(placeholder->statusTip());
        Apply(item, m_router.State(id));
        connect(item, &QAction::triggered, this, [this, id] { Run(id); });
        menu->insertAction(placeholder, item);
    }
}

void CommandActions::Apply(QAction* action, const CommandState& state)
{
    action->setEnabled(state.enabled);
    action->setVisible(state.visible);
    action->setCheckable(state.checked.has_value());
    // This emits toggled but not triggered, so showing a check mark does not run the command.
    if (state.checked)
        action->setChecked(*state.checked);
    // Without a text in the state the default comes back, so a text from an earlier state does not
    // stick.
    action->setText(state.text.value_or(action->property(kDefaultText).toString()));
}

bool CommandActions::Run(int id)
{
    const bool ran = m_router.Run(id);
    // Ran goes out before the refresh, so what its listeners change already counts in the states
    // shown. The refresh follows even when the command did not run.
    if (ran)
        Q_EMIT Ran(id);
    RefreshAll();
    return ran;
}
