#pragma once

#include <string>

namespace kunai {

// A whole number with thousands separators and no decimals ("{0:n0}", "#,##0"): rounded half away
// from zero, so 1234567.8 reads "1,234,568".
std::string ThousandsText(double value);

}  // namespace kunai
