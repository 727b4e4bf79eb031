#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/wall_ticks.h"

namespace kunai {

// The bounds of the times the command line and the console take, as --help names them: far beyond any
// play, and far inside what the clocks hold.
inline constexpr double kMaxGameSeconds = 1'000'000;               // wait, --seconds, --after
inline constexpr long kMaxFrames = 60'000'000;                     // frames: the same game time in steps
inline constexpr double kMaxClockSeconds = 100 * kSecondsPerYear;  // clock, pause, --clock-offset
inline constexpr double kMaxCanvasUnits = 1'000'000;               // press, move, release

// A finite decimal number within [low, high]; none for anything else ("nan", "inf", "1e308", words).
std::optional<double> ParseFinite(std::string_view text, double low, double high);
// A whole number within [low, high].
std::optional<long> ParseCount(std::string_view text, long low, long high);
// "from 0 to 1000000 seconds": the words an error gives for a range.
std::string RangeWords(double low, double high, const char* unit);

}  // namespace kunai
