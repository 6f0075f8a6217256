/*
 * Checks the conversions between numbers, dates, names and their texts. Fixed tables pin the edge
 * cases of rounding, length limits and saturation, while seeded random values compare the quicker
 * formatters with FormatFixedExact, which serves as the reference. One table of cases is run
 * twice, under the usual numeric locale and under one with a decimal comma that is made on the
 * spot and undone afterwards.
 */
#include "model/FormatHelpers.h"

#include "platform/EnglishDate.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

// One value with the text FormatFixed must give for it; two tests share the table, so a new row is
// also checked under the decimal comma.
struct FixedCase {
    double value;
    // A negative count means six decimals, as a negative precision does in printf: 85.5 at -1
    // gives 85.500000.
    int decimals;
    const char* text;
};

// Exact halves round away from zero whatever the C library does; values just below a
// half (0.15 and 2.675 are stored slightly low) round down.
const FixedCase kFixedCases[] = {
    {44.25, 1, "44.3"},
    {0.125, 2, "0.13"},
    {-2.5, 0, "-3"},
    {2.5, 0, "3"},
    {0.5, 0, "1"},
    {-0.125, 2, "-0.13"},
    {0.375, 2, "0.38"},
    {999.5, 0, "1000"},
    {9.75, 1, "9.8"},
    {0.15, 1, "0.1"},
    {2.675, 2, "2.67"},
    {0.05, 1, "0.1"},
    {-0.001, 2, "-0.00"},
    {0.0, 0, "0"},
    {170.0, 4, "170.0000"},
    {85.5, -1, "85.500000"},
    {1e20, 2, "100000000000000000000.00"},
    {0x1p-30, 19, "0.0000000009313225746"},
    {0x1p-30, 20, "0.00000000093132257462"},
    {0x1p-30, 30, "0.000000000931322574615478515625"},
    {-0x1p-30, 25, "-0.0000000009313225746154785"},
};

// The C library's numbers with a decimal comma, as under a German or French desktop once
// Qt has taken the user's locale at start; back as they were at the end. The locale is
// made in the folder from a definition of its numbers alone, so no installed locale is
// needed; without localedef it cannot be made and Active() is false.
class DecimalCommaNumbers
{
public:
    // Saves the locale's name and LOCPATH before anything changes, so the destructor can run after
    // an early return too. The name is copied into a string because a later setlocale call may
    // overwrite the buffer it points to.
    explicit DecimalCommaNumbers(const QString& folder)
        : m_previous(std::setlocale(LC_NUMERIC, nullptr))
        , m_previousPath(qgetenv("LOCPATH"))
    {
        QFile definition(folder + QStringLiteral("/comma.src"));
        if (!definition.open(QIODevice::WriteOnly)
            || definition.write("LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n") < 0)
            return;
        // Closing flushes the text to disk; localedef would otherwise read an incomplete file.
        definition.close();
        // localedef warns of the categories left out; its output is not shown.
        QProcess localedef;
        // With -c the locale is written in spite of warnings. The slash in the output name makes
        // localedef write to that folder and not to the system's archive.
        localedef.start(QStringLiteral("localedef"),
            {QStringLiteral("-c"), QStringLiteral("-i"), definition.fileName(), folder + QStringLiteral("/comma")});
        // The outcome is not looked at here: if localedef is absent or fails, the setlocale call
        // below finds no locale and returns null.
        localedef.waitForFinished();
        // Must come before setlocale, which looks in this folder for a locale named "comma".
        qputenv("LOCPATH", folder.toLocal8Bit());
        m_active = std::setlocale(LC_NUMERIC, "comma") != nullptr;
    }
    ~DecimalCommaNumbers()
    {
        std::setlocale(LC_NUMERIC, m_previous.c_str());
        // Null means LOCPATH was not set at all, which is different from set but empty, so it is
        // removed again.
        if (m_previousPath.isNull())
            qunsetenv("LOCPATH");
        else
            qputenv("LOCPATH", m_previousPath);
    }
    // A copy would put the process-wide settings back a second time, possibly while the other
    // object still relies on them.
    DecimalCommaNumbers(const DecimalCommaNumbers&) = delete;
    DecimalCommaNumbers& operator=(const DecimalCommaNumbers&) = delete;

    bool Active() const { return m_active; }

private:
    std::string m_previous;
    QByteArray m_previousPath;
    bool m_active = false;
};

} // namespace

TEST(FormatHelpers, FormatFixedRoundsHalvesAwayFromZero)
{
    for (const FixedCase& c : kFixedCases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), QLatin1String(c.text)) << c.value << " at " << c.decimals;
}

TEST(FormatHelpers, FormatFixedWritesAPointUnderADecimalCommaLocale)
{
    QTemporaryDir folder;
    // Declared after the folder and so destroyed before it: the locale is put back while its files
    // still exist.
    const DecimalCommaNumbers comma(folder.path());
    if (!comma.Active())
        GTEST_SKIP() << "localedef could not make a locale with a decimal comma";
    char printed[16];
    // Proves that the C library really prints a comma now; without this the cases below could pass
    // while testing nothing new.
    std::snprintf(printed, sizeof printed, "%.1f", 2.5);
    ASSERT_STREQ(printed, "2,5");
    for (const FixedCase& c : kFixedCases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), QLatin1String(c.text)) << c.value << " at " << c.decimals;
}

TEST(FormatHelpers, FastPathAgreesWithFullExpansion)
{
    // Dyadic fractions make exact halves and long carries frequent.
    std::mt19937_64 random(7);
    // These numerators fit a double exactly and ldexp only shifts the exponent, so no rounding
    // creeps in before the formatting. For example, 5 with scale 1 is exactly 2.5, a true half at
    // 0 decimals.
    std::uniform_int_distribution<std::int64_t> numerator(-2000000000, 2000000000);
    std::uniform_int_distribution<int> scale(0, 40);
    std::uniform_int_distribution<int> decimals(0, 19);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::ldexp(double(numerator(random)), -scale(random));
        const int d = decimals(random);
        ASSERT_EQ(FormatFixed(value, d), FormatFixedExact(value, d)) << value << " at " << d;
        // A float holds 24 significant bits, so larger numerators are rounded here and give a
        // second, different value to compare.
        const auto single = float(value);
        ASSERT_EQ(FormatFixed(single, d), FormatFixedExact(single, d)) << single << " at " << d;
    }
}

// The limit is 10 characters, sign and point included. 99999 at 4 decimals takes exactly 10 and is
// written; 100000 would take 11, as would -50000.5, and the caller's text is left as it was. NaN
// and the infinities leave it alone too.
TEST(FormatHelpers, FormatFloatKeepsTheOldTextWhenTheResultDoesNotFit)
{
    struct Case {
        float value;
        int decimals;
        const char* expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {99999.0f, 4, "99999.0000"},
        {170.0f, 4, "170.0000"},
        {-5000.25f, 4, "-5000.2500"},
        {100000.0f, 4, "old"},
        {-50000.5f, 4, "old"},
        {-1e30f, 0, "old"},
        {1.0f, 12, "old"},
        {nan, 2, "old"},
        {inf, 2, "old"},
        {-inf, 2, "old"},
    };
    for (const Case& c : cases) {
        QString text = QStringLiteral("old");
        FormatFloat(c.value, text, c.decimals);
        EXPECT_EQ(text, QLatin1String(c.expected)) << c.value;
        EXPECT_LE(text.size(), 10);
    }
}

TEST(FormatHelpers, ShortTextsAgreeWithTheFullExpansion)
{
    // The text is the value's full expansion when that fits 10 characters, else empty.
    std::mt19937_64 random(11);
    std::uniform_int_distribution<std::int64_t> numerator(-2000000000, 2000000000);
    std::uniform_int_distribution<int> scale(0, 40);
    std::uniform_int_distribution<int> decimals(-1, 12);
    for (int i = 0; i < 20000; ++i) {
        const auto value = float(std::ldexp(double(numerator(random)), -scale(random)));
        const int d = decimals(random);
        const QString full = FormatFixedExact(value, d);
        // The bound holds for positive values whatever their length: 100000 at 0 decimals has six
        // characters but still gives an empty text. Negative values are held back by length alone,
        // so -200000000 at 0 decimals, with ten characters, is kept.
        const bool fits = value < 100000.0f && full.size() <= 10;
        ASSERT_EQ(FormatFloatShort(value, d).View(), fits ? full : QString()) << value << " at " << d;
    }
    EXPECT_TRUE(FormatFloatShort(std::numeric_limits<float>::quiet_NaN(), 1).IsEmpty());
    // Negative infinity lies below the 100000 bound, so that bound alone does not exclude it.
    EXPECT_TRUE(FormatFloatShort(-std::numeric_limits<float>::infinity(), 1).IsEmpty());
    EXPECT_EQ(FormatFloatShort(-0.0f, 2).View(), QLatin1String("-0.00"));
}

TEST(FormatHelpers, NumericTextsAndTheirValues)
{
    struct Case {
        const char* text;
        bool numeric;
        double value;
    };
    // A percent sign or a later minus ends the number without spoiling it, so "5-3" reads as 5 and
    // "8%5" as 8. Any letter, slash or comma makes the whole text non-numeric, and its value is
    // then 0, not the leading digits: "12.75abc" gives 0.
    const Case cases[] = {
        {"85", true, 85},
        {"85%", true, 85},
        {"-3.5", true, -3.5},
        {" 7 ", true, 7},
        {"+2", true, 2},
        {".5", true, 0.5},
        {"-.5", true, -0.5},
        {"5-3", true, 5},
        {"8%5", true, 8},
        {"", false, 0},
        {"A-", false, 0},
        {"e", false, 0},
        {"1/2", false, 0},
        {"1,000", false, 0},
        {"12.75abc", false, 0},
        {".", false, 0},
        {"-", false, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(IsNumericText(text), c.numeric) << c.text;
        EXPECT_EQ(TextToDouble(text), c.value) << c.text;
    }
    // A 1 with 400 zeros is beyond the largest double and becomes infinity; the reverse, 1e-401,
    // is below the smallest and becomes 0.
    EXPECT_TRUE(std::isinf(TextToDouble(QStringLiteral("1") + QString(400, QLatin1Char('0')))));
    EXPECT_EQ(TextToDouble(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1")), 0.0);
    // The fraction is cut toward zero for either sign, and a number too large for an int stops at
    // the largest one.
    EXPECT_EQ(TextToInt(QStringLiteral("85.9")), 85);
    EXPECT_EQ(TextToInt(QStringLiteral("-3.5")), -3);
    EXPECT_EQ(TextToInt(QStringLiteral("99999999999")), std::numeric_limits<int>::max());
}

TEST(FormatHelpers, RoundingAndNarrowingSaturate)
{
    // The results are those of adding one half and cutting toward zero, so negatives are not
    // mirrored: -2.7 becomes -2.2 and then -2. The range is that of a 16-bit integer, and NaN
    // gives 0.
    EXPECT_EQ(RoundToWhole(2.5f), 3.0f);
    EXPECT_EQ(RoundToWhole(2.49f), 2.0f);
    EXPECT_EQ(RoundToWhole(-2.7f), -2.0f);
    EXPECT_EQ(RoundToWhole(32767.6f), 32767.0f);
    EXPECT_EQ(RoundToWhole(40000.0f), 32767.0f);
    EXPECT_EQ(RoundToWhole(-40000.0f), -32768.0f);
    EXPECT_EQ(RoundToWhole(std::numeric_limits<float>::quiet_NaN()), 0.0f);

    EXPECT_DOUBLE_EQ(RoundToDecimals(2.344, 2), 2.34);
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.346, 2), 2.35);
    EXPECT_DOUBLE_EQ(RoundToDecimals(0.125, 2), 0.13);
    // Unlike FormatFixed, which writes -2.5 as -3, this rounds a negative half upward.
    EXPECT_DOUBLE_EQ(RoundToDecimals(-2.5, 0), -2.0);
    // Negative decimals round to the left of the point: 1250 is 12.5 hundreds, which rounds to 13
    // hundreds.
    EXPECT_DOUBLE_EQ(RoundToDecimals(1250.0, -2), 1300.0);

    EXPECT_EQ(SaturateToInt16(1e9), 32767);
    EXPECT_EQ(SaturateToInt16(-1e9), -32768);
    // Narrowing to an integer cuts the fraction and does not round it.
    EXPECT_EQ(SaturateToInt16(-2.9), -2);
    EXPECT_EQ(SaturateToInt32(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SaturateToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SaturateToUint8(-5), 0);
    EXPECT_EQ(SaturateToUint8(300), 255);

    const float inf = std::numeric_limits<float>::infinity();
    // C++ leaves the conversion of a double outside float's range undefined, so the expected
    // result, an infinity of the same sign, is pinned here.
    EXPECT_EQ(NarrowToFloat(1e300), inf);
    EXPECT_EQ(NarrowToFloat(-1e300), -inf);
    EXPECT_EQ(NarrowToFloat(2.5), 2.5f);
    EXPECT_EQ(ParseFloatText(QStringLiteral("1") + QString(100, QLatin1Char('0'))), inf);
}

TEST(FormatHelpers, LongDates)
{
    TestEnvironment env;
    // The expected times come from LocalMidnight rather than fixed numbers, so they follow the
    // time zone the test runs in.
    const std::int64_t march5 = EnglishDate::LocalMidnight(QDate(2024, 3, 5));
    EXPECT_EQ(ParseLongDate(QStringLiteral("March 05, 2024")), march5);
    EXPECT_EQ(ParseLongDate(QStringLiteral("March 5, 2024")), march5);
    // The year 2075 is read as 1975, a century earlier, whereas 1969 is refused. Refused dates
    // give 0, as do impossible days and other notations.
    EXPECT_EQ(ParseLongDate(QStringLiteral("May 01, 2075")), EnglishDate::LocalMidnight(QDate(1975, 5, 1)));
    EXPECT_EQ(ParseLongDate(QStringLiteral("May 01, 1969")), 0);
    EXPECT_EQ(ParseLongDate(QStringLiteral("February 30, 2024")), 0);
    EXPECT_EQ(ParseLongDate(QStringLiteral("05/03/2024")), 0);
    EXPECT_EQ(FormatLongDate(march5), QStringLiteral("March 05, 2024"));
}

TEST(FormatHelpers, NamesAndAddresses)
{
    EXPECT_EQ(NameFirstLast(QStringLiteral("Smith, John")), QStringLiteral("John Smith"));
    EXPECT_EQ(NameFirstLast(QStringLiteral("  Smith, John  ")), QStringLiteral("John Smith"));
    EXPECT_EQ(NameFirstLast(QStringLiteral("  Smith  ")), QStringLiteral("Smith"));
    // The parts around the comma change places and runs of spaces shrink to one; without a comma
    // the name is only trimmed.
    EXPECT_EQ(NameFirstLast(QStringLiteral("Van  Dyke, Ann")), QStringLiteral("Ann Van Dyke"));

    EXPECT_TRUE(IsEmailAddress(QStringLiteral("a@b.c")));
    // The dot has to come after the at sign; one before it does not count.
    EXPECT_FALSE(IsEmailAddress(QStringLiteral("a.b@c")));
    EXPECT_FALSE(IsEmailAddress(QStringLiteral("ab.c")));
}
