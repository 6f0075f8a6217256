/*
 * Opens a document in a child frame of a visible main window and drives it with synthetic clicks,
 * keys and commands. Panes and categories are looked up through m_frame on each call, so they
 * follow the subject and tab in front. Typed characters likewise find their widget one at a time,
 * because the first may open the in-place editor that takes the rest.
 */
#include "GridWindow.h"

#include "document/CGDoc.h"
#include "grid/ui/CGBEditCell.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/CGBCellRecord.h"
#include "model/CGBSubject.h"
#include "shell/CommandActions.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include <algorithm>

GridWindow::GridWindow(std::unique_ptr<CGDoc> document)
{
    m_main.resize(1000, 700);
    m_main.show();
    m_frame = CChildFrame::Open(m_main, std::move(document));
    QApplication::processEvents();
    // Taken last, so beeps made while opening are left out: a count of 3 here and 5 later makes
    // Beeps() return 2.
    m_beepsAtStart = GridStyle::BeepCount();
}

GridWindow::~GridWindow()
{
    // The tests change classes without saving them; the windows close without asking.
    for (QMdiSubWindow* window : m_main.MdiArea()->subWindowList()) {
        if (auto* frame = qobject_cast<CChildFrame*>(window->widget()))
            frame->SetModified(false, false);
    }
    m_main.MdiArea()->closeAllSubWindows();
    // Runs the deletions that closing put off, while m_main and m_env still exist; members are
    // destroyed only after this body.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CGDoc& GridWindow::Doc()
{
    return *m_frame->Document();
}

void GridWindow::ShowTab(int index)
{
    m_frame->CategoryTabs()->setCurrentIndex(index);
    QApplication::processEvents();
}

CGBCategory& GridWindow::Category(int k)
{
    return *Doc().SubjectInFront()->Category(k);
}

CGBCellRecord* GridWindow::Score(int k, int row, int column)
{
    return Category(k).Cell(row, column);
}

void GridWindow::TypeScore(int k, int row, int column, const QString& text)
{
    ShowTab(k);
    // Columns() is read after ShowTab, when the body shows category k. With 2 columns, row 1,
    // column 0 is cell 1 * 2 + 0 + 1 = 3.
    const int cell = row * Body().Columns() + column + 1; // cells count from 1
    Click(Body(), cell);
    Type(text);
    Key(Qt::Key_Return);
    Click(Body(), cell);
}

QPoint GridWindow::CellCentre(CGBCellPane& pane, int cell)
{
    // The cell's rectangle ignores scrolling; taking off the offset gives the viewport position a
    // click needs.
    return pane.GetCellRect(cell).center() - pane.ContentOffset();
}

void GridWindow::Click(CGBCellPane& pane, int cell, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, modifiers, CellCentre(pane, cell));
}

QWidget* GridWindow::KeyboardTarget()
{
    CGBCellPane* pane = Active();
    if (pane && pane->Editor())
        return pane->Editor();
    return pane ? static_cast<QWidget*>(pane) : &Body();
}

void GridWindow::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(KeyboardTarget(), key, modifiers);
}

void GridWindow::Type(const QString& text)
{
    for (QChar c : text) {
        // keyClicks derives a key code from each ASCII character; others are sent as text with an
        // unknown key.
        if (c.unicode() < 0x80)
            QTest::keyClicks(KeyboardTarget(), QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, KeyboardTarget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void GridWindow::Command(int id)
{
    m_main.Actions().Run(id);
}

QAction* GridWindow::MenuItem(const QStringList& titles, int id)
{
    QMenu* menu = nullptr;
    for (const QString& title : titles) {
        const QList<QAction*> actions = menu ? menu->actions() : m_main.menuBar()->actions();
        const auto item = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == title; });
        // Titles must match exactly, "&" included, and at least one is needed to reach a menu.
        menu = item != actions.end() ? (*item)->menu() : nullptr;
        if (!menu)
            return nullptr;
    }
    m_main.Actions().RefreshMenu(menu);
    for (QAction* action : menu->actions()) {
        // An item without data reads as 0, so an id of 0 would match it.
        if (action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

int GridWindow::Beeps() const
{
    return GridStyle::BeepCount() - m_beepsAtStart;
}

int GridWindow::Messages()
{
    return int(m_env.prompt().Messages().size());
}
