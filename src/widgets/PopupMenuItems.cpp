/*
 * Fills a QMenu with actions that carry command ids as their data, shows it, and turns the chosen
 * action back into its id. The caller builds the menu first, then passes it to Exec with a point
 * from MenuPoint.
 */
#include "widgets/PopupMenuItems.h"

#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "resources/CommandIds.h"
#include "widgets/MenuLetters.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

void PopupMenuItems::AddCommands(QMenu& menu, MenuResource resource, const std::function<bool(int)>& enabled)
{
    for (const CommandRow* row : CommandTable::MenuRows(resource)) {
        // A row with id 0 stands for a separator and is never passed to `enabled`.
        if (row->id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(CommandTable::MenuLabel(row->text));
        action->setData(row->id);
        action->setEnabled(enabled(row->id));
    }
}

void PopupMenuItems::AddClassroom(QMenu& menu)
{
    menu.addAction(QStringLiteral("&Classroom"))->setData(int(ID_SHOW_CATEGORY_FIRST));
}

void PopupMenuItems::AddCategories(QMenu& menu, const CGBSubject* subject)
{
    if (!subject)
        return;
    // The letters are taken from the menu as it stands now, so items added afterwards are not kept
    // clear of these.
    MenuLetters letters(Texts(menu));
    const auto& categories = subject->m_categories;
    // With 20 categories or more, the ids end at ID_SHOW_CATEGORY_FIRST + 20.
    const int count = std::min<int>(int(categories.size()), kMaxCategoryItems);
    for (int i = 0; i < count; ++i)
        menu.addAction(letters.Underline(categories[std::size_t(i)]->GetName()))->setData(ID_SHOW_CATEGORY_FIRST + 1 + i);
}

QStringList PopupMenuItems::Texts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    return texts;
}

std::optional<int> PopupMenuItems::Exec(QMenu& menu, QPoint globalPoint)
{
    const QAction* chosen = menu.exec(globalPoint);
    // An action without data counts as no choice, since toInt would turn it into command 0.
    if (!chosen || !chosen->data().isValid())
        return std::nullopt;
    return chosen->data().toInt();
}

QPoint PopupMenuItems::MenuPoint(const QWidget& widget, const QContextMenuEvent& event)
{
    if (event.reason() == QContextMenuEvent::Keyboard)
        return widget.mapToGlobal(QPoint(5, 5));
    return event.globalPos();
}
