#include "data/number_text.h"

#include <charconv>
#include <cmath>

namespace kunai::content {

std::string NumberText(double value) {
    if (value == 0.0)
        return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

double RoundSignificant(double value, int digits) {
    if (value == 0.0)
        return 0.0;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Divide or multiply by an exact power of ten so the result prints as the short number it is.
    const int shift = digits - 1 - magnitude;
    if (shift <= 0) {
        const double step = std::pow(10.0, -shift);
        return std::round(value / step) * step;
    }
    const double scale = std::pow(10.0, shift);
    return std::round(value * scale) / scale;
}

double RoundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace kunai::content
