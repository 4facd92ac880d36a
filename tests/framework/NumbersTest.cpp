#include "framework/Numbers.h"
#include "support/Locales.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace fw;

TEST(Numbers, IntPrefixFollowsAtoi)
{
    const std::pair<const char*, int> cases[] = {
        {"63 \"e\" 1.25", 63}, {"  -12abc", -12}, {"+7", 7}, {"", 0}, {"x5", 0},
        {"\t\n 42", 42}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReadIntPrefix(text), expected) << text;
}

TEST(Numbers, RealPrefixFollowsAtofOnDecimals)
{
    struct Case { const char* text; double value; std::size_t consumed; };
    const Case cases[] = {
        {"4.5", 4.5, 3}, {"  -1.5e2 rest", -150.0, 8}, {".5", 0.5, 2}, {"5.", 5.0, 2},
        {"1e", 1.0, 1}, {"1e+", 1.0, 1}, {"abc", 0.0, 0}, {"", 0.0, 0}, {"-", 0.0, 0},
        {"inf", 0.0, 0}, {"nan", 0.0, 0}, {"0x10", 0.0, 1}, {"10 5", 10.0, 2}, {"1,5", 1.0, 1},
    };
    for (const Case& c : cases) {
        std::size_t consumed = 99;
        EXPECT_EQ(ReadRealPrefix(c.text, &consumed), c.value) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
    }
    EXPECT_EQ(ReadRealPrefix("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadRealPrefix("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadRealPrefix("1e-400"), 0.0);
    EXPECT_EQ(ReadRealPrefix("0.000001e-400"), 0.0);
}

TEST(Numbers, FormParsingNeedsTheWholeText)
{
    EXPECT_EQ(ParseFormDouble(" 2.5 "), 2.5);
    EXPECT_EQ(ParseFormDouble("-3"), -3.0);
    EXPECT_EQ(ParseFormDouble("1e3"), 1000.0);
    for (const char* bad : {"", " ", "2.5x", "1,5", "abc", "inf", "nan", "2 5", ".", "1e", "1e+", "2.5E-"})
        EXPECT_FALSE(ParseFormDouble(bad).has_value()) << bad;
    EXPECT_EQ(ParseFormInt(" 28 "), 28);
    EXPECT_EQ(ParseFormInt("-4"), -4);
    EXPECT_EQ(ParseFormInt("+4"), 4);
    for (const char* bad : {"", "1.5", "x", "3000000000", "4 4"})
        EXPECT_FALSE(ParseFormInt(bad).has_value()) << bad;
}

TEST(Numbers, PrintfConversions)
{
    EXPECT_EQ(FormatInt(0, 2), " 0");
    EXPECT_EQ(FormatInt(99, 4), "  99");
    EXPECT_EQ(FormatInt(-12345, 4), "-12345");
    EXPECT_EQ(FormatFixed(2.0, 12, 6), "    2.000000");
    EXPECT_EQ(FormatFixed(0.668, 12, 6), "    0.668000");
    EXPECT_EQ(FormatFixed(-0.8333333333, 12, 5), "    -0.83333");
    EXPECT_EQ(FormatFixed(123456.0, 12, 6), "123456.000000");
    EXPECT_EQ(FormatFixed(2.4166666666666665, 12, 6), "    2.416667");
    EXPECT_EQ(FormatShortest(76.0), "76");
    EXPECT_EQ(FormatShortest(1.25), "1.25");
    EXPECT_EQ(FormatShortest(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatShortest(123.456789012345), "123.456789012345");  // up to 15 significant digits
    EXPECT_EQ(FormatShortest(1e20), "1e+20");
}

// FormatFixed against the C library's printf on every kind of double: random bit patterns over
// all exponents, the magnitudes the result files hold, values exactly half-way between two
// printable ones (printf rounds those to even), zeros, subnormals and the edges of the fast path.
TEST(Numbers, FixedConversionIsPrintfForEveryDouble)
{
    const auto printed = [](double value, int precision) {
        char buffer[400];
        const int length = std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
        return std::string(buffer, static_cast<std::size_t>(length));
    };
    int mismatches = 0;
    const auto check = [&](double value, int precision) {
        const std::string expected = printed(value, precision);
        if (FormatFixed(value, 0, precision) != expected && ++mismatches <= 10)
            ADD_FAILURE() << std::hexfloat << value << " at " << precision << " decimals: " << FormatFixed(value, 0, precision)
                          << " instead of " << expected;
    };

    std::mt19937_64 random(20261216);
    for (int i = 0; i < 60000; ++i) {
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            check(value, static_cast<int>(random() % 11));
    }
    std::uniform_real_distribution<double> magnitude(-8.0, 8.0);
    for (int i = 0; i < 60000; ++i) {
        const double value = std::pow(10.0, magnitude(random)) * (random() % 2 ? -1.0 : 1.0);
        check(value, static_cast<int>(random() % 10));
    }
    for (int precision = 0; precision <= 9; ++precision) {
        const double step = std::ldexp(1.0, -(precision + 1));  // n + odd * step is a tie at this precision
        for (int odd = 1; odd < 64; odd += 2) {
            for (const double whole : {0.0, 1.0, 2.0, 17.0, 12345.0, -3.0}) {
                check(whole + odd * step, precision);
                check(-(whole + odd * step), precision);
            }
        }
    }
    const double edges[] = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 9.9999995, 0.000005, 1e22, 1e-300, -1e-300,
                            std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::max(), std::ldexp(1.0, 96), std::ldexp(1.0, 97) - std::ldexp(1.0, 44),
                            std::ldexp(1.0, 97), std::ldexp(1.0, 98), std::nextafter(1.0, 0.0), 4503599627370495.5};
    for (const double value : edges)
        for (int precision = 0; precision <= 12; ++precision)
            check(value, precision);
    EXPECT_EQ(mismatches, 0);
}

TEST(Numbers, GermanLocaleChangesNothing)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (SetLocaleByAnyName(kGermanLocale).empty())
        GTEST_SKIP() << "no German locale is installed";
    EXPECT_EQ(FormatFixed(2.5, 12, 6), "    2.500000");
    EXPECT_EQ(FormatShortest(1.25), "1.25");
    EXPECT_EQ(ParseFormDouble("1.25"), 1.25);
    EXPECT_FALSE(ParseFormDouble("1,25").has_value());
    EXPECT_EQ(ReadRealPrefix("4.5"), 4.5);
    std::setlocale(LC_ALL, saved.c_str());
}
