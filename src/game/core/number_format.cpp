#include "game/core/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace kunai {

int WholeDigits(double whole, char* out, std::size_t size) {
    // Below 2^64 the amount is exactly an unsigned integer: its digits come without the printf
    // machinery, which the wallet counters paid for on every coin.
    if (whole < 18446744073709551616.0) {
        const std::to_chars_result end =
            std::to_chars(out, out + size - 1, static_cast<std::uint64_t>(whole));
        *end.ptr = '\0';
        return static_cast<int>(end.ptr - out);
    }
    return std::snprintf(out, size, "%.0f", whole);
}

std::string ThousandsText(double value) {
    if (!std::isfinite(value))
        return "0";
    const double rounded = std::round(value);
    char digits[400];
    const std::string whole(digits,
                            static_cast<std::size_t>(WholeDigits(std::fabs(rounded), digits, sizeof digits)));
    std::string out = rounded < 0 ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += ',';
        out += whole[i];
    }
    return out;
}

}  // namespace kunai
