/*
 * Parses numbers that must fill the whole text and lie within inclusive bounds, and words those
 * bounds for error messages.
 */
#include "app/number_bounds.h"

#include <charconv>
#include <cmath>

#include "platform/text/float_chars.h"

namespace kunai {

std::optional<double> ParseFinite(std::string_view text, double low, double high) {
    double value = 0;
    const auto [end, error] = FloatFromChars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "5s". NaN needs the isfinite test, since both
    // range comparisons are false for it.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

std::optional<long> ParseCount(std::string_view text, long low, long high) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::string RangeWords(double low, double high, const char* unit) {
    // The cast drops fractions, so a bound of 0.5 would read as 0.
    const auto whole = [](double value) { return std::to_string(static_cast<long long>(value)); };
    return "from " + whole(low) + " to " + whole(high) + " " + unit;
}

}  // namespace kunai
