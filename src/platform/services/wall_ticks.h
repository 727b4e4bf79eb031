#pragma once

#include <cstdint>

namespace kunai {

// 100 ns ticks of local wall-clock time since 0001-01-01 00:00.
using WallTicks = std::int64_t;
inline constexpr WallTicks kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr WallTicks kUnixEpochTicks = 621'355'968'000'000'000;
// Ticks of 10000-01-01: a wall clock shows the dates before it.
inline constexpr WallTicks kTicksEnd = 3'155'378'976'000'000'000;
// A year of 365.25 days in seconds, the unit of the bounds put on times read or moved.
inline constexpr double kSecondsPerYear = 31'557'600;

// Every conversion between seconds and ticks goes through these, so that no reading of a clock, a
// stored time or a shift can overflow: a result is kept within 0001-01-01 … 9999-12-31.

// The moment `seconds` (truncated to whole ticks) after `ticks`; a shift that is not a number moves nothing.
WallTicks AddSeconds(WallTicks ticks, double seconds);
// The moment `shift` whole ticks after `ticks` (a fraction is cut off).
WallTicks AddTicks(WallTicks ticks, double shift);
// The seconds from `from` to `to`, negative when `to` is earlier; exact to the tick for any two dates.
double SecondsBetween(WallTicks from, WallTicks to);

}  // namespace kunai
