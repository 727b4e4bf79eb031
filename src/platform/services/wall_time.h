#pragma once

#include <string>

#include "platform/services/device.h"

namespace kunai {

inline constexpr WallTicks kTicksPerDay = 86'400 * kTicksPerSecond;

// The wall-clock ticks of a local date and time (proleptic Gregorian calendar).
WallTicks WallTicksAt(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);
// "2026-12-24T12:00:00": the local date and time of the ticks, to the second.
std::string FormatWallTime(WallTicks ticks);

}  // namespace kunai
