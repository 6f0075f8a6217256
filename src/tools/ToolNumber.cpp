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
    QString rule = QStringLiteral("a whole number");
    if (lowest != INT_MIN)
        rule += QStringLiteral(" from %1").arg(lowest);
    if (highest != INT_MAX)
        rule += QStringLiteral(" to %1").arg(highest);
    return rule;
}
