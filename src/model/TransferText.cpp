/*
 * Writes and reads text as a run of terminated fields. Readers share a position that the caller
 * owns and that moves forward with each read, so fields must be read in the order they were
 * written. Numeric readers go through the string reader, then convert and narrow.
 */
#include "model/TransferText.h"

#include "model/FormatHelpers.h"

#include <algorithm>

namespace TransferText {

namespace {

// Moves the position past the next occurrence of the character, or to the end.
qsizetype Advance(const QString& text, int& position, QChar end)
{
    const qsizetype start = std::clamp<qsizetype>(position, 0, text.size());
    const qsizetype found = text.indexOf(end, start);
    const qsizetype stop = found < 0 ? text.size() : found;
    // The returned length leaves the separator out while the position steps over it: in "ab", tab,
    // "c", reading from 0 returns 2 and moves to 3.
    position = int(found < 0 ? text.size() : found + 1);
    return stop - start;
}

} // namespace

void AppendField(QString& out, const QString& field)
{
    out += field;
    out += kFieldEnd;
}

void AppendNumber(QString& out, int value)
{
    AppendField(out, QString::number(value));
}

void AppendOneDecimal(QString& out, float value)
{
    AppendField(out, FormatOneDecimal(value));
}

QString ReadField(const QString& text, int& position)
{
    // The start has to be saved before the call below moves the position.
    const qsizetype start = std::clamp<qsizetype>(position, 0, text.size());
    const qsizetype length = Advance(text, position, kFieldEnd);
    return text.mid(start, length);
}

bool ReadInto(const QString& text, int& position, QString& value)
{
    // An empty field between two tabs still counts as read; only a position at the end fails, so a
    // final tab adds no extra field.
    if (position >= text.size())
        return false;
    value = ReadField(text, position);
    return true;
}

template <typename Number, typename Narrow>
bool ReadNumberInto(const QString& text, int& position, Number& value, Narrow narrow)
{
    QString field;
    if (!ReadInto(text, position, field))
        return false;
    value = narrow(TextToDouble(field));
    return true;
}

bool ReadInto(const QString& text, int& position, std::int16_t& value)
{
    return ReadNumberInto(text, position, value, SaturateToInt16);
}

bool ReadInto(const QString& text, int& position, std::int32_t& value)
{
    return ReadNumberInto(text, position, value, SaturateToInt32);
}

bool ReadInto(const QString& text, int& position, std::uint8_t& value)
{
    return ReadNumberInto(text, position, value, SaturateToUint8);
}

bool ReadInto(const QString& text, int& position, float& value)
{
    return ReadNumberInto(text, position, value, NarrowToFloat);
}

// Field reads stop only at tabs. Without this call between records, the record end would become
// part of the next field.
void SkipRecordEnd(const QString& text, int& position)
{
    Advance(text, position, kRecordEnd);
}

} // namespace TransferText
