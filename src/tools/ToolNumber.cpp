#include "tools/ToolNumber.h"

#include <QJsonValue>

#include <cmath>

std::optional<int> ToolNumber::Read(const QString& text) const
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<int> ToolNumber::Read(const QJsonValue& value) const
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < double(lowest) || number > double(highest))
        return std::nullopt;
    return int(number);
}

QString ToolNumber::Rule() const
{
    // Both ends are named, the largest too: a value past it is refused as surely as one
    // below the smallest.
    return QStringLiteral("a whole number from %1 to %2").arg(lowest).arg(highest);
}
