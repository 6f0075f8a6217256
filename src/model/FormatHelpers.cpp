#include "model/FormatHelpers.h"

#include "platform/EnglishDate.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsCSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool IsDecimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr std::array<double, 23> kExactPow10 = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactSignificantDigits = 15; // below 2^53, so the digits convert exactly

// Digits and an optional fraction, read as strtod reads them.
double ParseDigitsExactly(const char16_t* p, const char16_t* end)
{
    std::string digits;
    bool nonZeroWhole = false;
    for (; p < end && IsDecimalDigit(*p); ++p) {
        nonZeroWhole = nonZeroWhole || *p != u'0';
        digits.push_back(char(*p));
    }
    if (p < end && *p == u'.') {
        digits.push_back('.');
        for (++p; p < end && IsDecimalDigit(*p); ++p)
            digits.push_back(char(*p));
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        return nonZeroWhole ? HUGE_VAL : 0.0;
    return ec == std::errc() ? value : 0.0;
}

// The number at the start of the text as atof reads it: blanks, an optional sign, digits
// and an optional fraction. Exponents never occur, because a numeric text has no letters.
// Up to 15 significant digits and 22 decimals the digits and the power of ten are exact
// doubles, so their one division rounds as strtod does; longer numbers take the full path.
double LeadingNumber(QStringView text)
{
    const char16_t* p = text.utf16();
    const char16_t* end = p + text.size();
    while (p < end && IsCSpace(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == u'+' || *p == u'-'))
        negative = *p++ == u'-';
    std::uint64_t digits = 0;
    int significant = 0;
    int decimals = 0;
    bool point = false;
    for (const char16_t* q = p; q < end; ++q) {
        if (*q == u'.' && !point) {
            point = true;
            continue;
        }
        if (!IsDecimalDigit(*q))
            break;
        significant += significant > 0 || *q != u'0' ? 1 : 0;
        digits = digits * 10 + std::uint64_t(*q - u'0');
        decimals += point ? 1 : 0;
    }
    const bool exact = significant <= kExactSignificantDigits && decimals < int(kExactPow10.size());
    const double value = exact ? double(digits) / kExactPow10[std::size_t(decimals)] : ParseDigitsExactly(p, end);
    return negative ? -value : value;
}

template <typename Int>
Int SaturateTo(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t <= double(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (t >= double(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return Int(t);
}

constexpr std::array<std::uint64_t, 20> kIntegerPow10 = { 1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull,
    1000000ull, 10000000ull, 100000000ull, 1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull,
    10000000000000ull, 100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull, 10000000000000000000ull };

constexpr int kMantissaBits = 53;

// The longest text the fast path writes: a sign, 16 whole digits, the point and 19 decimals.
constexpr std::size_t kFastTextSize = 40;

// Fast path for |value| below 2^53 and at most 19 decimals. The value is M x 2^E exactly;
// M x 10^decimals fits 128 bits, the shift by -E gives the truncated digits and the bit
// below them says whether the rest is at least one half. Writes into out (kFastTextSize
// characters) and returns the length.
std::size_t WriteFixedFast(double magnitude, int decimals, bool negative, char* out)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = std::uint64_t(std::ldexp(fraction, kMantissaBits));
    const int shift = kMantissaBits - exponent; // >= 0 below 2^53
    using u128 = unsigned __int128;
    const u128 scaled = u128(mantissa) * kIntegerPow10[std::size_t(decimals)];
    u128 q = 0;
    bool half = false;
    if (shift == 0) {
        q = scaled;
    } else if (shift < 128) {
        q = scaled >> shift;
        half = ((scaled >> (shift - 1)) & 1) != 0;
    }
    if (half)
        ++q;
    const std::uint64_t unit = kIntegerPow10[std::size_t(decimals)];
    char* const end = out + kFastTextSize;
    char* p = out;
    if (negative)
        *p++ = '-';
    p = std::to_chars(p, end, std::uint64_t(q / unit)).ptr;
    if (decimals > 0) {
        *p++ = '.';
        char frac[24];
        const char* fracEnd = std::to_chars(frac, frac + sizeof frac, std::uint64_t(q % unit)).ptr;
        const auto fracSize = std::size_t(fracEnd - frac);
        p = std::fill_n(p, std::size_t(decimals) - fracSize, '0');
        p = std::copy(static_cast<const char*>(frac), fracEnd, p);
    }
    return std::size_t(p - out);
}

QString FormatFixedFast(double magnitude, int decimals, bool negative)
{
    char out[kFastTextSize];
    return QString::fromLatin1(out, qsizetype(WriteFixedFast(magnitude, decimals, negative, out)));
}

// Adds one unit in the last place of a digit string that may contain a decimal point.
void IncrementDigits(std::string& digits)
{
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] == '.')
            continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string PrintFixed(double magnitude, int decimals)
{
    // A double has at most 309 whole digits. to_chars writes a point whatever the C
    // library's locale, which the program takes from the desktop (a German one writes
    // commas through printf).
    std::string out(std::size_t(decimals) + 320, '\0');
    const char* end = std::to_chars(out.data(), out.data() + out.size(), magnitude, std::chars_format::fixed, decimals).ptr;
    out.resize(std::size_t(end - out.data()));
    return out;
}

} // namespace

bool IsNumericText(QStringView text)
{
    bool digit = false;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u',' || c == u'/')
            return false;
        digit = digit || IsDecimalDigit(c);
    }
    return digit;
}

double TextToDouble(QStringView text)
{
    if (text.isEmpty() || !IsNumericText(text))
        return 0;
    return LeadingNumber(text);
}

float ParseFloatText(QStringView text)
{
    return NarrowToFloat(TextToDouble(text));
}

int TextToInt(QStringView text)
{
    return SaturateToInt32(TextToDouble(text));
}

QString FormatFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 6;
    const double magnitude = std::fabs(value);
    if (std::isfinite(value) && decimals < int(kIntegerPow10.size()) && magnitude < 0x1p53)
        return FormatFixedFast(magnitude, decimals, std::signbit(value));
    return FormatFixedExact(value, decimals);
}

QString FormatFixedExact(double value, int decimals)
{
    if (decimals < 0)
        decimals = 6;
    if (!std::isfinite(value))
        return QString::fromLatin1(PrintFixed(value, 0));
    const double magnitude = std::fabs(value);
    // printf writes the exact expansion once it is given every fractional binary digit,
    // so the rounding below decides on the true digits, not on printf's own rounding.
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int exactDigits = std::max(0, kMantissaBits - exponent);
    std::string digits;
    if (decimals >= exactDigits) {
        digits = PrintFixed(magnitude, decimals);
    } else {
        digits = PrintFixed(magnitude, exactDigits);
        const std::size_t cut = digits.find('.') + 1 + std::size_t(decimals);
        const bool roundUp = digits[cut] >= '5';
        digits.resize(decimals == 0 ? cut - 1 : cut);
        if (roundUp)
            IncrementDigits(digits);
    }
    if (std::signbit(value))
        digits.insert(digits.begin(), '-');
    return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
}

void FormatFloat(float value, QString& text, int decimals)
{
    if (const ShortText formatted = FormatFloatShort(value, decimals); !formatted.IsEmpty())
        text = formatted.View();
}

ShortText FormatFloatShort(float value, int decimals)
{
    constexpr qsizetype kLongest = 10;
    // "0." and the decimals already pass the longest text.
    constexpr int kMostDecimals = int(kLongest) - 2;
    if (!std::isfinite(value) || !(value < 100000.0f))
        return {};
    if (decimals < 0)
        decimals = 6;
    const double magnitude = std::fabs(double(value));
    // 2^53 has 16 whole digits.
    if (decimals > kMostDecimals || magnitude >= 0x1p53)
        return {};
    char out[kFastTextSize];
    const std::size_t size = WriteFixedFast(magnitude, decimals, std::signbit(value), out);
    if (size > std::size_t(kLongest))
        return {};
    return ShortText(QLatin1StringView(out, qsizetype(size)));
}

QString FormatOneDecimal(float value)
{
    return FormatFixed(value, 1);
}

QString FormatTwoDecimals(float value)
{
    return FormatFixed(value, 2);
}

float RoundToWhole(float value)
{
    if (std::isnan(value))
        return 0;
    const auto whole = float(SaturateToInt16(value));
    if (value - whole < 0.5f || whole >= float(std::numeric_limits<std::int16_t>::max()))
        return whole;
    return whole + 1;
}

double RoundToDecimals(double x, int n)
{
    const double f = std::pow(10.0, n);
    const double y = x * f;
    const double b = std::floor(y);
    return y - b >= 0.5 ? (b + 1) / f : b / f;
}

std::int16_t SaturateToInt16(double value)
{
    return SaturateTo<std::int16_t>(value);
}

std::int32_t SaturateToInt32(double value)
{
    return SaturateTo<std::int32_t>(value);
}

std::uint8_t SaturateToUint8(double value)
{
    return SaturateTo<std::uint8_t>(value);
}

float NarrowToFloat(double value)
{
    constexpr double highest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (value > highest)
        return infinity;
    if (value < -highest)
        return -infinity;
    return float(value);
}

QString FormatLongDate(std::int64_t secondsSince1970)
{
    return EnglishDate::LongDate(EnglishDate::LocalDate(secondsSince1970));
}

std::int64_t ParseLongDate(const QString& text)
{
    int month = 0;
    QString monthName;
    for (int m = 1; m <= 12 && month == 0; ++m) {
        monthName = EnglishDate::MonthName(m);
        if (text.contains(monthName))
            month = m;
    }
    if (month == 0)
        return 0;
    const QString rest = text.mid(monthName.size()).trimmed();
    const QString twoChars = rest.left(2);
    const int day = int(TextToDouble(IsNumericText(twoChars) ? twoChars : rest.left(1)));
    int year = SaturateToInt32(TextToDouble(text.right(4)));
    if (year > 2050)
        year -= 100;
    if (year < 1970)
        return 0;
    const QDate date(year, month, day);
    if (!date.isValid())
        return 0;
    return EnglishDate::LocalMidnight(date);
}

QString NameFirstLast(const QString& lastCommaFirst)
{
    const QString name = lastCommaFirst.trimmed();
    const qsizetype comma = name.indexOf(QLatin1String(", "));
    if (comma < 0)
        return name;
    QString result = name.mid(comma + 2) + QLatin1Char(' ') + name.left(comma);
    result.replace(QLatin1String("  "), QLatin1String(" "));
    return result.trimmed();
}

bool IsEmailAddress(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    return at >= 0 && text.indexOf(QLatin1Char('.'), at + 1) > at;
}
