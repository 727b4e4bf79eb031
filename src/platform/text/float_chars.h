#pragma once

#include <charconv>
#include <string>
#include <type_traits>

namespace kunai {

// std::to_chars and std::from_chars for floating-point numbers (shortest text that reads back as the
// same number; the general format). libc++ before version 14, the browser build's, has only the
// integer ones, so there the portable versions below stand in.
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// The same through the C library's printf and strtod alone, whatever the standard library.
std::to_chars_result PortableFloatToChars(char* first, char* last, float value);
std::to_chars_result PortableFloatToChars(char* first, char* last, double value);
std::from_chars_result PortableFloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result PortableFloatFromChars(const char* first, const char* last, double& value);

// The number with exactly `decimals` digits after the point, as printf's "%.*f" writes it.
std::string FixedDecimals(double value, int decimals);

// std::from_chars for any number, the floating-point ones through FloatFromChars.
template <class Number>
std::from_chars_result NumberFromChars(const char* first, const char* last, Number& value) {
    if constexpr (std::is_floating_point_v<Number>)
        return FloatFromChars(first, last, value);
    else
        return std::from_chars(first, last, value);
}

}  // namespace kunai
