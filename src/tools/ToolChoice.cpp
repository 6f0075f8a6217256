#include "tools/ToolChoice.h"

#include "tools/ToolRun.h"

#include <QRegularExpression>

std::optional<int> ToolChoice::Option(ToolRun& run, const QString& name, const QString& fallback, int count,
    const std::function<QString(int)>& nameOf)
{
    const QString given = run.Option(name, fallback);
    // A text of digits is a number, however long; any other text is a name.
    static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (digits.match(given).hasMatch()) {
        const std::optional<int> number = ToolRun::NumberOf(name, given, ToolNumber::Index());
        if (!number)
            return std::nullopt;
        return *number <= count ? *number : 0;
    }
    for (int i = 1; i <= count; ++i) {
        if (nameOf(i) == given)
            return i;
    }
    return 0;
}
