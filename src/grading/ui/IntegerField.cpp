/*
 * Turns the text of a number box into an integer, or shows a warning, selects the text for
 * retyping and returns nullopt.
 */
#include "grading/ui/IntegerField.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"

#include <QLineEdit>
#include <QWidget>

#include <limits>

namespace {

void Refuse(QLineEdit& edit, const QString& text)
{
    if (Prompt* prompt = AppState::Global().prompt)
        prompt->Inform(edit.window()->windowTitle(), text, Prompt::Icon::Warning);
    edit.setFocus();
    edit.selectAll();
}

} // namespace

std::optional<int> IntegerField::Read(QLineEdit& edit, int minimum, int maximum)
{
    bool ok = false;
    // Spaces around the number are accepted. An empty box, "1.5" and a number too large for an int
    // all fail here, so 3000000000 gets the first message even when a range was given.
    const int value = edit.text().trimmed().toInt(&ok);
    if (!ok) {
        Refuse(edit, QStringLiteral("Please enter an integer."));
        return std::nullopt;
    }
    if (value < minimum || value > maximum) {
        Refuse(edit, QStringLiteral("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum));
        return std::nullopt;
    }
    return value;
}

std::optional<int> IntegerField::Read(QLineEdit& edit)
{
    return Read(edit, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}
