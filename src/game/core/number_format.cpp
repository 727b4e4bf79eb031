#include "game/core/number_format.h"

#include <cmath>
#include <cstdio>

namespace kunai {

std::string ThousandsText(double value) {
    if (!std::isfinite(value))
        return "0";
    const double rounded = std::round(value);
    // Every double of this size is whole, so "%.0f" prints its exact digits.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    const std::string whole(digits);
    std::string out = rounded < 0 ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += ',';
        out += whole[i];
    }
    return out;
}

}  // namespace kunai
