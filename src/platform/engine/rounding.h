#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace kunai {

// Rounds to the nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4).
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

inline int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Storing a float into an integer cuts toward zero; out-of-range values saturate instead of being
// undefined behaviour.
template <class Int = int>
Int TruncateToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    if (value <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

}  // namespace kunai
