/*
 * Reads the view's bar property; a null view or unset property gives nullopt.
 */
#include "shell/ContextBarTable.h"

#include <QObject>
#include <QVariant>

std::optional<int> ContextBarTable::ForView(const QObject* view)
{
    if (const QVariant bar = view ? view->property(kViewProperty) : QVariant(); bar.isValid())
        return bar.toInt();
    return std::nullopt;
}
