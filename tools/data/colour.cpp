/*
 * Parses, blends and prints colours. Channels stay fractional through Mix and Scaled and are
 * rounded only in Text, so chained steps do not add up rounding errors.
 */
#include "data/colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kunai::content {
namespace {

int Channel(double value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

Colour Colour::Hex(const char* text) {
    // Skips the leading "#", which must be there: "#3A7BD5" gives 58, 123 and 213.
    const long value = std::strtol(text + 1, nullptr, 16);
    return {static_cast<double>((value >> 16) & 0xFF), static_cast<double>((value >> 8) & 0xFF),
            static_cast<double>(value & 0xFF)};
}

std::string Colour::Text() const {
    // Exactly "#", six digits and the terminator; Channel's clamp keeps each pair to two digits.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", Channel(r), Channel(g), Channel(b));
    return buffer;
}

Colour Colour::Mix(const Colour& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
}

Colour Colour::Scaled(double factor) const {
    return {std::min(r * factor, 255.0), std::min(g * factor, 255.0), std::min(b * factor, 255.0)};
}

}  // namespace kunai::content
