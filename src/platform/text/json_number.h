#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace kunai {

// A JSON number read as T. One that T cannot hold (3e52 for an int, 1e300 for a float) throws, as a
// member of the wrong kind does: a plain conversion would overflow, and a file holding it is malformed.
template <class T, class Json>
T JsonNumber(const Json& value, std::string_view what) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    const auto outside = [what] { return std::out_of_range(std::string(what) + " is out of range"); };
    if (!value.is_number())
        throw std::invalid_argument(std::string(what) + " is not a number");
    if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto number = value.template get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                throw outside();
            return static_cast<T>(number);
        }
        if (value.is_number_integer()) {
            const auto number = value.template get<std::int64_t>();
            if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max())
                throw outside();
            return static_cast<T>(number);
        }
    }
    const double number = value.template get<double>();
    // Integers stop short of the limit, which a double may round up past.
    const double highest = std::is_integral_v<T> ? std::ldexp(1.0, std::numeric_limits<T>::digits) - 1024
                                                 : static_cast<double>(std::numeric_limits<T>::max());
    if (!std::isfinite(number) || number < -highest || number > highest)
        throw outside();
    return static_cast<T>(number);
}

}  // namespace kunai
