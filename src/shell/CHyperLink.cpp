/*
 * Draws a label as a link and opens its target on a click. The hover, visited and underline
 * settings all meet in UpdateLook, which derives the font and colour from them, so a change to one
 * must be followed by that call. A click runs Follow, which marks the link visited only when the
 * opener reports success.
 */
#include "shell/CHyperLink.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "platform/UrlOpener.h"
#include "shell/ShellTexts.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

CHyperLink::CHyperLink(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // No target is set yet, so the tip is the label's text.
    setToolTip(GetTarget());
    UpdateLook();
}

void CHyperLink::SetTarget(const QString& target)
{
    m_target = target;
    setToolTip(GetTarget());
}

QString CHyperLink::GetTarget() const
{
    return m_target.isEmpty() ? text() : m_target;
}

void CHyperLink::SetVisited(bool visited)
{
    m_visited = visited;
    UpdateLook();
}

void CHyperLink::SetUnderlineMode(UnderlineMode mode)
{
    m_underlineMode = mode;
    UpdateLook();
}

void CHyperLink::UpdateLook()
{
    QFont look = font();
    look.setUnderline(m_underlineMode == HYPERLINK_UNDERLINE_ALWAYS || (m_underlineMode == HYPERLINK_UNDERLINE_HOVER && m_hovering));
    setFont(look);
    QPalette colours = palette();
    // Hovering outranks visited: a visited link turns red under the pointer and goes back to its
    // visited colour when the pointer leaves.
    colours.setColor(QPalette::WindowText, m_hovering ? m_hoverColor : m_visited ? m_visitedColor : m_linkColor);
    setPalette(colours);
    update();
}

void CHyperLink::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    UpdateLook();
    QLabel::enterEvent(event);
}

void CHyperLink::leaveEvent(QEvent* event)
{
    m_hovering = false;
    UpdateLook();
    QLabel::leaveEvent(event);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt delivers the release to the label that was pressed, even when the pointer has left it;
    // the bounds test lets the user drag away to abandon a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Cleared first, because Follow refreshes the look on success and on failure, and neither
        // should keep the hover colour.
        m_hovering = false;
        Follow();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

bool CHyperLink::Follow()
{
    UrlOpener* opener = AppState::Global().urlOpener;
    // A missing opener counts as a failure.
    if (opener && opener->Open(GetTarget())) {
        SetVisited(true);
        return true;
    }
    UpdateLook();
    QApplication::beep();
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(ShellTexts::kApplicationTitle, OpenErrorMessage(), Prompt::Icon::Warning);
    return false;
}

QString CHyperLink::OpenErrorMessage()
{
    return QStringLiteral("Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension.");
}
