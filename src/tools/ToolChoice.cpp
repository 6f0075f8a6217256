#include "tools/ToolChoice.h"

#include "tools/ToolRun.h"

int ToolChoice::NumberOrName(const QString& given, int count, const std::function<QString(int)>& nameOf)
{
    bool isNumber = false;
    const int number = given.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= count ? number : 0;
    for (int i = 1; i <= count; ++i) {
        if (nameOf(i) == given)
            return i;
    }
    return 0;
}

std::optional<int> ToolChoice::Option(ToolRun& run, const QString& name, const QString& fallback, int count,
    const std::function<QString(int)>& nameOf)
{
    const QString given = run.Option(name, fallback);
    bool isNumber = false;
    if (given.toInt(&isNumber) < 1 && isNumber) {
        ToolRun::Refuse(QStringLiteral("--") + name, QLatin1Char('"') + given + QLatin1Char('"'), ToolNumber::Index());
        return std::nullopt;
    }
    return NumberOrName(given, count, nameOf);
}
