/*
 * Decides on one typed character at a time: backspace passes, control and unstorable characters
 * fail, and the rule judges the rest. The finished text is not checked, so "1-.2" gets through.
 */
#include "grid/TypedCharRules.h"

#include "platform/AnsiCodec.h"

namespace {

constexpr char16_t kBackspace = 8;

bool IsNumberChar(QChar c)
{
    return (c >= QChar('0') && c <= QChar('9')) || c == QChar('.') || c == QChar('-');
}

} // namespace

bool AcceptsTypedChar(TypedCharRule rule, QChar c, const std::function<bool(QChar)>& isGradeLetterChar)
{
    // Must precede the control test, which would refuse code 8.
    if (c.unicode() == kBackspace)
        return true;
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || !AnsiCodec::CanEncode(c))
        return false;
    switch (rule) {
    case TypedCharRule::MaxPoints:
        return IsNumberChar(c);
    case TypedCharRule::Score:
        // Works without a letter predicate too; an empty one just adds no letters.
        return IsNumberChar(c) || c == QChar('%') || c == QChar('e') || c == QChar('E')
            || (isGradeLetterChar && isGradeLetterChar(c));
    case TypedCharRule::FreeText:
        return true;
    }
    return false;
}
