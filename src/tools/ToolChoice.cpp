#include "tools/ToolChoice.h"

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
