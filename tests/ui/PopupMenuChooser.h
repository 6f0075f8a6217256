#pragma once

#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Chooses the item of the next pop-up menu with that text, as the keyboard would (or closes
// it when it has none); the texts of its items go to `items` and the menu's top-left corner
// on the screen to `at` when given.
inline void ChooseFromMenu(const QString& text, QStringList* items = nullptr, QPoint* at = nullptr)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, text, items, at] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll->stop();
        poll->deleteLater();
        if (at)
            *at = menu->pos();
        bool found = false;
        for (QAction* action : menu->actions()) {
            if (items && !action->isSeparator())
                *items << action->text();
            if (action->text() == text) {
                menu->setActiveAction(action);
                found = true;
            }
        }
        // Without such an item the menu closes with nothing chosen.
        QTest::keyClick(menu, found ? Qt::Key_Return : Qt::Key_Escape);
    });
    poll->start();
}
