/*
 * Refuses unstorable text outright, with no Intermediate state while typing.
 */
#include "grid/ui/AnsiTextValidator.h"

#include "platform/AnsiCodec.h"

QValidator::State AnsiTextValidator::validate(QString& input, int&) const
{
    return AnsiCodec::CanEncode(input) ? Acceptable : Invalid;
}
