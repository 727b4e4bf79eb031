/*
 * Turns raw CSV fields into typed cells and reads those cells back as numbers or text. Conversion
 * tries ParseInt32, then ParseFloat, and keeps the text when both refuse; the order matters, since
 * ParseFloat accepts plain integers too. Both parsers must consume the whole trimmed text, so a
 * partly numeric field stays text. The functions share no state.
 */
#include "game/core/csv/csv_cell.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/text/float_chars.h"

namespace kunai {
namespace {

bool IsBlank(char c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void TrimQuotes(std::string& text) {
    const std::size_t first = text.find_first_not_of('"');
    // Nothing but quotes, or nothing at all: there is no character to keep.
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    // The tail goes first, while the index in first is still valid. For "ab" with its quotes,
    // first is 1: erasing from 3 and then the first character leaves ab.
    text.erase(text.find_last_not_of('"') + 1);
    text.erase(0, first);
}

// A field with neither quotes nor backslashes is its own clean text.
bool NeedsCleaning(std::string_view raw) {
    return std::any_of(raw.begin(), raw.end(), [](char c) { return c == '"' || c == '\\'; });
}

std::string FloatText(float value) {
    char buffer[32];
    const auto [end, error] = FloatToChars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::string CleanField(std::string_view raw) {
    if (!NeedsCleaning(raw))
        return std::string(raw);
    std::string text(raw);
    TrimQuotes(text);
    std::string unescaped;
    unescaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is copied as it is; the erase below
        // removes it.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            unescaped += '\n';
            ++i;
        } else {
            unescaped += text[i];
        }
    }
    // Runs while the remaining backslashes are still in place, so a leading quote behind a
    // backslash is kept: \"a ends as "a.
    TrimQuotes(unescaped);
    std::erase(unescaped, '\\');
    return unescaped;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    // Most cells are a few plain digits, which always fit.
    if (!text.empty() && text.size() <= 9) {
        // Nine digits reach at most 999999999, below the limit of 2147483647, so this loop needs
        // no overflow check. Any other character leaves i short of the end, and the slower path
        // starts again from the untouched text.
        std::int32_t value = 0;
        std::size_t i = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            value = value * 10 + (text[i] - '0');
        if (i == text.size())
            return value;
    }
    text = TrimBlanks(text);
    // from_chars refuses a leading plus, so it is taken off here.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    // from_chars takes a minus itself; a sign must be followed by a digit either way.
    if (text.empty() || (plus && !IsDigit(text.front())) || (text.front() == '-' && text.size() == 1))
        return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing characters, as in 12a, and values out of range. ConvertField then tries the
    // float: 3000000000 becomes a float cell.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = TrimBlanks(text);
    // Words are turned away here, and so are nan and inf, which a float parser might otherwise
    // accept.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '+' || text[0] == '-' || text[0] == '.'))
        return std::nullopt;
    // Validate the shape first: [sign] digits with group commas after the first digit [. digits]
    // [e [sign] digits], at least one digit before the exponent. Then parse without the commas. The
    // plain text is never longer than the cell: a short one is built on the stack.
    char small[64];
    std::string large;
    char* const plain = text.size() <= sizeof small ? small : (large.resize(text.size()), large.data());
    std::size_t length = 0;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        plain[length++] = text[i++];
    // Becomes true at the first digit, and only then are commas skipped. Their spacing is not
    // checked: 1,234.5 is parsed as 1234.5, and 1,2 as 12.
    bool digits = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits = true;
            plain[length++] = text[i];
        } else if (text[i] != ',' || !digits) {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        plain[length++] = text[i++];
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            digits = true;
            plain[length++] = text[i];
        }
    }
    // Stops a lone sign or point, while 5. and .5 both pass.
    if (!digits)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        // Without a digit after the e, i stays on it and the end check below rejects the text, as
        // for 1e or 1e+.
        if (j < text.size() && IsDigit(text[j])) {
            plain[length++] = 'e';
            for (std::size_t k = i + 1; k < j; ++k)
                plain[length++] = text[k];
            for (i = j; i < text.size() && IsDigit(text[i]); ++i)
                plain[length++] = text[i];
        }
    }
    if (i != text.size())
        return std::nullopt;
    const char* begin = plain;
    const char* const plainEnd = plain + length;
    if (*begin == '+')
        ++begin;
    float value = 0;
    const auto [end, error] = FloatFromChars(begin, plainEnd, value);
    // A number too large for a float, such as 1e99, is refused and not stored as infinity.
    if (error != std::errc() || end != plainEnd || !std::isfinite(value))
        return std::nullopt;
    return value;
}

CsvCell ConvertField(std::string_view text) {
    if (const auto integer = ParseInt32(text))
        return *integer;
    if (const auto number = ParseFloat(text))
        return *number;
    // The text is kept with its blanks, although the number parsers ignore them: " 7 " becomes 7,
    // but " a " stays as it is.
    return std::string(text);
}

CsvCell ConvertRawField(std::string_view raw) {
    if (!NeedsCleaning(raw))
        return ConvertField(raw);
    std::string text = CleanField(raw);
    if (const auto integer = ParseInt32(text))
        return *integer;
    if (const auto number = ParseFloat(text))
        return *number;
    return text;
}

std::optional<std::int32_t> CellAsInt(const CsvCell& cell) {
    if (const auto* integer = std::get_if<std::int32_t>(&cell))
        return *integer;
    // A whole float (3.0) reads back as the integer it shows as.
    if (const auto* number = std::get_if<float>(&cell)) {
        // This is 2 to the power 31, exact as a float, whereas the largest int32 is not; hence the
        // strict upper comparison. Casting a float outside the range would be undefined behaviour.
        // NaN already fails the trunc comparison.
        constexpr float kLimit = 2147483648.0f;
        if (std::trunc(*number) == *number && *number >= -kLimit && *number < kLimit)
            return static_cast<std::int32_t>(*number);
    }
    return std::nullopt;
}

std::optional<float> CellAsFloat(const CsvCell& cell) {
    // Integers beyond 16777216 may round: 16777217 reads as 16777216.
    if (const auto* integer = std::get_if<std::int32_t>(&cell))
        return static_cast<float>(*integer);
    if (const auto* number = std::get_if<float>(&cell))
        return *number;
    return std::nullopt;
}

std::string CellText(const CsvCell& cell) {
    if (const auto* integer = std::get_if<std::int32_t>(&cell))
        return std::to_string(*integer);
    if (const auto* number = std::get_if<float>(&cell))
        return FloatText(*number);
    if (const auto* text = std::get_if<std::string>(&cell))
        return *text;
    return {};
}

}  // namespace kunai
