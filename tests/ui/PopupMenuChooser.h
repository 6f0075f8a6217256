#pragma once

#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Chooses the item of the next pop-up menu with that text, as the keyboard would; the
// texts of its items go to `items` when given.
inline void ChooseFromMenu(const QString& text, QStringList* items = nullptr)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, text, items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll->stop();
        poll->deleteLater();
        for (QAction* action : menu->actions()) {
            if (items && !action->isSeparator())
                *items << action->text();
            if (action->text() == text)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll->start();
}
