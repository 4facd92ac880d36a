#include "framework/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

namespace fw {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number (sign, digits, point, exponent) at the start of text; 0 if none.
std::size_t MatchDecimal(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) { ++i; ++digits; }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Decimal exponent of the leading significant digit of an unsigned decimal number, saturated.
// Only its sign matters: a number out of the double range is either far above 1 or far below it.
long DecimalMagnitude(std::string_view number)
{
    const std::size_t e = std::min(number.find_first_of("eE"), number.size());
    long exponent = 0;
    if (e < number.size()) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-'))
            digits.remove_prefix(1);
        for (char c : digits)
            exponent = exponent > 1000000 ? exponent : exponent * 10 + (c - '0');
        if (negative)
            exponent = -exponent;
    }
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return 0;
    // Digits before the point count up from the point, digits after it count down.
    const long position = first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point) + 1;
    return exponent + position;
}

double ConvertDecimal(std::string_view number)
{
    bool negative = false;
    if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
        negative = number[0] == '-';
        number.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        value = DecimalMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The characters from `begin` to `end`, with blanks before them up to `width`: made in one go.
std::string PaddedLeft(const char* begin, const char* end, int width)
{
    const auto length = static_cast<std::size_t>(end - begin);
    const std::size_t blanks = width > 0 && length < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - length : 0;
    std::string text(blanks + length, ' ');
    std::copy(begin, end, text.begin() + static_cast<std::ptrdiff_t>(blanks));
    return text;
}

#if defined(__SIZEOF_INT128__)
// printf "%.<precision>f" of a finite double by exact integer arithmetic, for the sizes the
// result files hold: the value is m * 2^e exactly, so value * 10^precision is m * 10^precision
// shifted by e, rounded half to even as printf does. Two to three times faster than the general
// conversion, which keeps the result run close to the time its writes take. Writes the text to
// `out` and returns its end, or null when the value is out of the fast range (nothing written).
char* FixedExact(double value, int precision, char* out)
{
    using Wide = unsigned __int128;
    constexpr int kMaxPrecision = 9;
    constexpr int kMaxShiftUp = 44;  // m * 10^9 < 2^83, shifted up by at most 44 stays below 2^127
    if (precision < 0 || precision > kMaxPrecision || !std::isfinite(value))
        return nullptr;
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = (biased == 0 ? 1 : biased) - 1075;
    if (exponent > kMaxShiftUp)
        return nullptr;

    constexpr std::uint64_t kPowersOfTen[kMaxPrecision + 1] = {1,      10,      100,      1000,      10000,
                                                               100000, 1000000, 10000000, 100000000, 1000000000};
    const Wide scaled = Wide{mantissa} * kPowersOfTen[precision];
    Wide units = 0;  // value * 10^precision, rounded to an integer
    if (exponent >= 0) {
        units = scaled << exponent;
    } else if (-exponent < 128) {
        const int shift = -exponent;
        units = scaled >> shift;
        const Wide rest = scaled & ((Wide{1} << shift) - 1);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (units & 1) != 0))
            ++units;
    }  // else below half a unit: 0

    char digits[48];
    int count = 0;
    while (units > std::numeric_limits<std::uint64_t>::max()) {  // rare: 20 digits or more
        digits[count++] = static_cast<char>('0' + static_cast<int>(units % 10));
        units /= 10;
    }
    auto narrow = static_cast<std::uint64_t>(units);  // divisions by 10 of 64 bits are cheap
    do {
        digits[count++] = static_cast<char>('0' + static_cast<int>(narrow % 10));
        narrow /= 10;
    } while (narrow != 0);
    while (count <= precision)
        digits[count++] = '0';  // at least one digit before the point

    if (negative)
        *out++ = '-';
    for (int i = count - 1; i >= 0; --i) {
        *out++ = digits[i];
        if (i == precision && precision > 0)
            *out++ = '.';
    }
    return out;
}
#endif

} // namespace

int ReadIntPrefix(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double ReadRealPrefix(std::string_view text, std::size_t* consumed)
{
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start]))
        ++start;
    const std::size_t length = MatchDecimal(text.substr(start));
    if (consumed)
        *consumed = length == 0 ? 0 : start + length;
    return length == 0 ? 0.0 : ConvertDecimal(text.substr(start, length));
}

std::optional<double> ParseFormDouble(std::string_view text)
{
    text = TrimBlanks(text);
    const std::size_t length = MatchDecimal(text);
    if (length == 0 || length != text.size())
        return std::nullopt;
    return ConvertDecimal(text);
}

std::optional<int> ParseFormInt(std::string_view text)
{
    text = TrimBlanks(text);
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string FormatInt(int value, int width)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return PaddedLeft(buffer, result.ptr, width);
}

std::string FormatFixed(double value, int width, int precision)
{
    // A double in fixed notation takes at most 309 integer digits, a sign, a point and the decimals.
    char buffer[400];
#if defined(__SIZEOF_INT128__)
    if (char* end = FixedExact(value, precision, buffer))
        return PaddedLeft(buffer, end, width);
#endif
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    return PaddedLeft(buffer, result.ptr, width);
}

std::string FormatShortest(double value)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

} // namespace fw
