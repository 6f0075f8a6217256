/*
 * Judges the whole text an edit would leave, and returns Invalid rather than Intermediate so that
 * the line edit drops the change.
 */
#include "shell/AnsiTextValidator.h"

#include "shell/AnsiTextGuard.h"

#include <QWidget>

QValidator::State AnsiTextValidator::validate(QString& input, int&) const
{
    const QString refused = AnsiTextGuard::Unstorable(input);
    if (refused.isEmpty())
        return Acceptable;
    if (auto* field = qobject_cast<QWidget*>(parent()))
        AnsiTextGuard::Refuse(*field, refused);
    return Invalid;
}
