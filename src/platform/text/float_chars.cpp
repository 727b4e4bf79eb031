/*
 * Converts floating-point numbers to and from text in the manner of std::to_chars and
 * std::from_chars. The FloatToChars and FloatFromChars functions go to the portable versions under
 * libc++ and to the standard library elsewhere. The portable writer looks for the fewest digits
 * that read back as the same number, lays them out in two forms and copies the shorter; the
 * portable reader screens the text, then has strtof or strtod parse a terminated copy.
 */
#include "platform/text/float_chars.h"

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace kunai {
namespace {

// A float is read with strtof directly: going through double would round twice and could land on a
// neighbouring float.
template <class Number>
Number ReadBack(const char* text) {
    if constexpr (sizeof(Number) == sizeof(float))
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

// Writes all of the text or nothing, and no terminating null, so callers must use the returned
// pointer as the end.
std::to_chars_result Copy(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// Fixed and scientific forms of the shortest digits that read back as `value`; the shorter one is
// taken, the fixed one on a tie, as std::to_chars does.
template <class Number>
std::string Shortest(Number value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    // Nine significant digits tell any two floats apart, and 17 any two doubles, so the loop below
    // finds a match by then.
    const int most = sizeof(Number) == sizeof(float) ? 9 : 17;
    char printed[64];
    // Stopping at the first match leaves no trailing zeros: 0.1f ends at one digit, and 100 gives
    // the digit 1 with exponent 2.
    for (int precision = 1; precision <= most; ++precision) {
        std::snprintf(printed, sizeof printed, "%.*e", precision - 1, static_cast<double>(std::fabs(value)));
        if (ReadBack<Number>(printed) == std::fabs(value))
            break;
    }
    std::string digits;
    const char* at = printed;
    for (; *at != 'e'; ++at)
        if (*at != '.')
            digits += *at;
    const int exponent = std::atoi(at + 1);
    const int count = static_cast<int>(digits.size());

    // Built by appending: g++ 12 at -O3 sees a false overlap in "literal" + std::string.
    std::string scientific(1, digits[0]);
    if (count > 1)
        scientific.append(1, '.').append(digits, 1, std::string::npos);
    const int magnitude = std::abs(exponent);
    scientific.append(exponent < 0 ? "e-" : "e+");
    // The exponent has at least two digits, as in 1e+05.
    if (magnitude < 10)
        scientific.append(1, '0');
    scientific.append(std::to_string(magnitude));

    std::string fixed;
    if (exponent < 0) {
        // Digits 15 with exponent -3 get two zeros after the point: 0.0015.
        fixed.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else if (exponent + 1 >= count) {
        // Digits 12 with exponent 3 get two zeros appended: 1200.
        fixed.append(digits).append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        // Digits 125 with exponent 1 are split after two: 12.5.
        const auto whole = static_cast<std::size_t>(exponent + 1);
        fixed.append(digits, 0, whole).append(1, '.').append(digits, whole, std::string::npos);
    }
    std::string text = std::signbit(value) ? "-" : "";
    // 100000 becomes 1e+05, five characters against six, while 10000 stays fixed because both
    // forms take five.
    text.append(scientific.size() < fixed.size() ? scientific : fixed);
    return text;
}

bool StartsWith(const char* first, const char* last, const char* word) {
    // The length is checked first because the range need not end in a null.
    const std::size_t length = std::strlen(word);
    return static_cast<std::size_t>(last - first) >= length && strncasecmp(first, word, length) == 0;
}

template <class Number>
std::from_chars_result Parse(const char* first, const char* last, Number& value) {
    // strtod also takes blanks, a plus sign and hexadecimal digits, which from_chars refuses.
    const char* body = first != last && *first == '-' ? first + 1 : first;
    if (body == last || !(std::isdigit(static_cast<unsigned char>(*body)) || *body == '.' ||
                          StartsWith(body, last, "inf") || StartsWith(body, last, "nan")))
        return {first, std::errc::invalid_argument};
    // strtod needs a terminating null, which the caller's range may lack.
    std::string text(first, last);
    // Only the zero before the x is kept, so 0x1F reads as 0 and parsing stops at the x.
    if (StartsWith(body, last, "0x"))
        text.resize(body - first + 1);
    char* end = nullptr;
    // strtod leaves errno alone on success, so an old ERANGE would otherwise be taken for this
    // call's.
    errno = 0;
    Number parsed;
    if constexpr (sizeof(Number) == sizeof(float))
        parsed = std::strtof(text.c_str(), &end);
    else
        parsed = std::strtod(text.c_str(), &end);
    // A lone point passes the screening above but holds no number.
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // The value stays untouched here, while the returned pointer is already past the number.
    if (errno == ERANGE)
        return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace

std::to_chars_result PortableFloatToChars(char* first, char* last, float value) {
    return Copy(first, last, Shortest(value));
}
std::to_chars_result PortableFloatToChars(char* first, char* last, double value) {
    return Copy(first, last, Shortest(value));
}
std::from_chars_result PortableFloatFromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value);
}
std::from_chars_result PortableFloatFromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value);
}

#if defined(_LIBCPP_VERSION)
std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return PortableFloatToChars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return PortableFloatToChars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return PortableFloatFromChars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return PortableFloatFromChars(first, last, value);
}
#else
std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#endif

std::string FixedDecimals(double value, int decimals) {
    char text[64];
    // Trailing zeros are kept: 2.5 with three decimals gives 2.500. The text has to fit in 63
    // characters.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace kunai
