/*
 * Sorts each key press of the in-place editor: grid keys go to the pane, editing keys and
 * shortcuts to QLineEdit, and typed characters to QLineEdit while there is room. Tab gets this far
 * because focusNextPrevChild refuses to move the focus.
 */
#include "grid/ui/CGBEditCell.h"

#include "grid/ui/CGBCellPane.h"
#include "grid/ui/GridStyle.h"

#include <QKeyEvent>

namespace {

bool IsPaneKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

CGBEditCell::CGBEditCell(CGBCellPane* pane, QWidget* parent, Qt::Alignment alignment)
    : QLineEdit(parent)
    , m_pane(pane)
{
    setObjectName(QStringLiteral("EditCell"));
    setFrame(false);
    setAlignment(alignment | Qt::AlignVCenter);
    setFont(GridStyle::GridFont());
    setMaxLength(m_maxChars);
    setStyleSheet(QStringLiteral("QLineEdit { color: black; background: rgb(150, 150, 150); }"));
}

void CGBEditCell::SetNameLimit()
{
    // Both limits change together: m_maxChars stops typed keys, while the line edit's own maximum
    // also bounds pasted text.
    m_maxChars = 35;
    setMaxLength(m_maxChars);
}

void CGBEditCell::keyPressEvent(QKeyEvent* event)
{
    if (IsPaneKey(event->key())) {
        m_pane->HandleKey(event);
        return;
    }
    // Backspace can carry a control character as its text, so it is handled before the length
    // test, which would drop it in a full field.
    if (event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Past the limit a character is dropped without a sound. Text that the class file
    // cannot store is refused as in every field of the program (AnsiTextGuard).
    if (text().size() < m_maxChars)
        QLineEdit::keyPressEvent(event);
}
