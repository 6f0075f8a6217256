/*
 * Rebuilds a toolbar from a table of buttons, a list of the commands to show and a text option. A
 * change to one of these is stored first and then goes through ReloadButtons, which makes the row
 * of buttons anew; a new icon size needs no rebuild. The command actions are shared and come from
 * CommandActions, while the separators are the toolbar's own. Drop-down menus are kept by command,
 * outside the buttons, so that they outlive a rebuild.
 */
#include "shell/CToolBarEx.h"

#include "shell/CommandActions.h"
#include "shell/DialogRunner.h"
#include "shell/CCustomizeDialog.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QToolButton>

namespace {

constexpr int kMaxLabelledButtonWidth = 76;

} // namespace

CToolBarEx::CToolBarEx(const QString& title, CommandActions& actions, QWidget* parent)
    : QToolBar(title, parent)
    , m_actions(actions)
{
    setIconSize(QSize(IconSize(), IconSize()));
}

void CToolBarEx::SetButtons(std::vector<Button> buttons, TextOption textOption)
{
    m_buttons = std::move(buttons);
    m_defaultTextOption = textOption;
    m_textOption = textOption;
    m_shown.clear();
    for (const Button& button : m_buttons)
        m_shown.push_back(button.command);
    ReloadButtons();
}

void CToolBarEx::SetDefaultIconOption(IconOption option)
{
    m_defaultIconOption = option;
    SetIconOption(option);
}

void CToolBarEx::SetDropDownMenu(int command, QMenu* menu)
{
    // The menu is kept even when its button is not shown now, so it may be set before or after
    // SetButtons: ReloadButtons gives it to the new button.
    m_dropDowns[command] = menu;
    const Button* button = Find(command);
    QToolButton* tool = ButtonOf(command);
    if (button && button->style != ButtonStyle::Button && tool)
        tool->setMenu(menu);
}

void CToolBarEx::SetShown(std::vector<int> commands)
{
    m_shown = std::move(commands);
    ReloadButtons();
}

void CToolBarEx::SetTextOption(TextOption option)
{
    m_textOption = option;
    ReloadButtons();
}

void CToolBarEx::SetIconOption(IconOption option)
{
    m_iconOption = option;
    setIconSize(QSize(IconSize(), IconSize()));
}

int CToolBarEx::IconSize() const
{
    return m_iconOption == LargeIcons ? 24 : 16;
}

void CToolBarEx::Reset()
{
    SetIconOption(m_defaultIconOption);
    // SetButtons takes the table by value, so it gets a copy of m_buttons and can move that back
    // into the member.
    SetButtons(m_buttons, m_defaultTextOption);
}

void CToolBarEx::Customize()
{
    CCustomizeDialog dialog(*this);
    DialogRunner::Exec(dialog);
}

bool CToolBarEx::HasButtonText(int) const
{
    return true;
}

bool CToolBarEx::WantsToolTip(int command) const
{
    switch (m_textOption) {
    case SelectiveTextOnRight:
        return !HasButtonText(command);
    case NoText:
        return true;
    case TextUnderIcons:
        break;
    }
    return false;
}

QString CToolBarEx::ButtonText(int command) const
{
    QAction* action = m_actions.Action(command);
    return action ? action->iconText() : QString();
}

QIcon CToolBarEx::ButtonIcon(int command) const
{
    QAction* action = m_actions.Action(command);
    return action ? action->icon() : QIcon();
}

QToolButton* CToolBarEx::ButtonOf(int command) const
{
    QAction* action = m_actions.Action(command);
    return action ? qobject_cast<QToolButton*>(widgetForAction(action)) : nullptr;
}

const CToolBarEx::Button* CToolBarEx::Find(int command) const
{
    for (const Button& button : m_buttons) {
        if (button.command == command)
            return &button;
    }
    return nullptr;
}

void CToolBarEx::ReloadButtons()
{
    const QList<QAction*> old = actions();
    clear();
    // clear() only takes the actions off the bar. The separators that addSeparator made are
    // deleted here, or they would pile up with each rebuild; the command actions have another
    // parent and must live on.
    for (QAction* action : old) {
        if (action->isSeparator() && action->parent() == this)
            delete action;
    }
    for (int command : m_shown) {
        const Button* button = Find(command);
        // A command that is not in the table shows as a separator, as 0 does. The test for 0 is
        // needed because Find also finds the table's own separator entries.
        if (command == 0 || !button) {
            addSeparator();
            continue;
        }
        addAction(m_actions.Action(command));
        QToolButton* tool = ButtonOf(command);
        const bool labelled = m_textOption == TextUnderIcons || (m_textOption == SelectiveTextOnRight && HasButtonText(command));
        if (!labelled)
            tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        else
            tool->setToolButtonStyle(m_textOption == TextUnderIcons ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
        tool->setMaximumWidth(m_textOption == TextUnderIcons ? kMaxLabelledButtonWidth : QWIDGETSIZE_MAX);
        if (button->style != ButtonStyle::Button) {
            tool->setMenu(m_dropDowns.count(command) ? m_dropDowns.at(command) : nullptr);
            tool->setPopupMode(button->style == ButtonStyle::Drop ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
        }
        tool->installEventFilter(this);
    }
}

bool CToolBarEx::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the tool tip of a button whose label is already on screen.
    if (event->type() == QEvent::ToolTip) {
        auto* tool = qobject_cast<QToolButton*>(watched);
        if (tool && tool->defaultAction() && !WantsToolTip(tool->defaultAction()->data().toInt()))
            return true;
    }
    return QToolBar::eventFilter(watched, event);
}
