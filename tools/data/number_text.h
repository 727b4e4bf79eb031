#pragma once

#include <string>

namespace kunai::content {

// Numbers as the tables and definitions print them: the shortest text that reads back to the same
// double, with no exponent and no trailing zeros ("12", "1.5", "0.35").
std::string NumberText(double value);

// Rounds to the given count of significant digits, so that balance values read as designer numbers
// (1234.5678 with 3 digits is 1230).
double RoundSignificant(double value, int digits);

// Rounds to a count of decimals (1.0 + 0.02 × 7 prints 1.14, not 1.1400000000000001).
double RoundTo(double value, int decimals);

}  // namespace kunai::content
