#pragma once

#include <cstddef>
#include <string>

namespace kunai {

// A whole number with thousands separators and no decimals ("{0:n0}", "#,##0"): rounded half away
// from zero, so 1234567.8 reads "1,234,568".
std::string ThousandsText(double value);

// The decimal digits of a whole amount of at least 0, exactly as "%.0f" prints them, into `out` with
// a closing '\0'; returns their count. `size` must hold every digit (400 holds any double).
int WholeDigits(double whole, char* out, std::size_t size);

}  // namespace kunai
