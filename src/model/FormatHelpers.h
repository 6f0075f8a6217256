#pragma once

#include "model/ShortText.h"
#include "platform/OwnedList.h"
#include "platform/PackedText.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

// Number, date and name helpers shared by every part of the program. They hold no state
// and read no application services.

// ---- score texts

// A text is numeric when it holds at least one digit and none of the letters a-z, A-Z,
// the comma or the slash: "85", "85%", "-3.5" and " 7 " are; "A-", "e", "1/2" and "1,000"
// are not.
bool IsNumericText(QStringView text);
// The leading number of a numeric text, read as the C library's atof reads it (blanks,
// sign, digits, fraction; what follows is ignored, so "85%" gives 85). 0 for an empty or
// non-numeric text.
double TextToDouble(QStringView text);
// TextToDouble narrowed to single precision (NarrowToFloat).
float ParseFloatText(QStringView text);
// The leading whole number of a numeric text (atol), saturated to 32 bits; 0 otherwise.
int TextToInt(QStringView text);
// The same for a record's packed text, read without a copy on the heap.
inline bool IsNumericText(const PackedText& text)
{
    return IsNumericText(text.Utf16().View());
}
inline double TextToDouble(const PackedText& text)
{
    return TextToDouble(text.Utf16().View());
}
inline float ParseFloatText(const PackedText& text)
{
    return ParseFloatText(text.Utf16().View());
}

// ---- number texts

// "%.*f": the value with that many decimals (a negative count means 6), halves rounded
// away from zero (44.25 at one decimal gives "44.3", -2.5 at none gives "-3") on every
// C library. A negative value keeps its sign even when it rounds to zero ("-0.00").
QString FormatFixed(double value, int decimals);
// The same result from the value's full decimal expansion: the path FormatFixed takes for
// large values and many decimals; callable on its own to cross-check the fast path.
QString FormatFixedExact(double value, int decimals);
// Formats the value into a text of at most 10 characters. The text keeps what it held
// when the value is 100000 or more, not finite, or when its formatted form would be longer
// than 10 characters (negative values with many decimals).
void FormatFloat(float value, QString& text, int decimals);
// The text FormatFloat writes, built in place; empty where FormatFloat keeps the old text.
ShortText FormatFloatShort(float value, int decimals);
QString FormatOneDecimal(float value);
QString FormatTwoDecimals(float value);

// ---- rounding and narrowing

// Cut toward zero to a 16-bit whole number, then up by one when the cut-off part is at
// least one half: 2.5 gives 3, -2.7 gives -2. Saturates at -32768 and 32767; NaN gives 0.
float RoundToWhole(float value);
// Rounds to n decimals (n may be negative), halves upward: floor(x * 10^n) and one more
// when the remainder is at least one half.
double RoundToDecimals(double x, int n);
// Truncation toward zero that saturates at the type's limits instead of being undefined.
std::int16_t SaturateToInt16(double value);
std::int32_t SaturateToInt32(double value);
std::uint8_t SaturateToUint8(double value);
// The value in single precision; a value beyond the largest float becomes the infinity of
// its sign (a plain conversion would be undefined).
float NarrowToFloat(double value);

// ---- dates in the long form "%B %d, %Y" ("March 05, 2024")

QString FormatLongDate(std::int64_t secondsSince1970);
// Local midnight of the date a long-form text names; 0 when no month name occurs, the year
// is before 1970 or the day does not exist. Years after 2050 are taken 100 years earlier.
std::int64_t ParseLongDate(const QString& text);

// ---- names and addresses

// "Smith, John" becomes "John Smith"; a name without ", " comes back trimmed.
QString NameFirstLast(const QString& lastCommaFirst);
// True when the text holds an at sign with a dot somewhere after it.
bool IsEmailAddress(const QString& text);

// ---- grid positions and lists

// A cell position in a grid, both 0-based.
struct CellPos {
    int column = 0;
    int row = 0;
};

// Index of the object in the list, searched from the last element down; -1 when absent.
template <typename T>
int FindObjectIndex(const OwnedList<T>& list, const T* object)
{
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        if (list[std::size_t(i)] == object)
            return i;
    }
    return -1;
}
