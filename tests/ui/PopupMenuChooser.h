#pragma once

#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

// A menu item's text as the menu shows it: the marker of its underlined letter left out,
// "&&" shown as "&".
inline QString ShownMenuText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Chooses the item of the next pop-up menu that shows that text, as the keyboard would (or closes
// it when it has none); the shown texts of its items go to `items` and the menu's top-left corner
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
                *items << ShownMenuText(action->text());
            if (ShownMenuText(action->text()) == text) {
                menu->setActiveAction(action);
                found = true;
            }
        }
        // Without such an item the menu closes with nothing chosen.
        QTest::keyClick(menu, found ? Qt::Key_Return : Qt::Key_Escape);
    });
    poll->start();
}
