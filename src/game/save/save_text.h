#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/device.h"

namespace kunai {

// Splits a stored list at every separator; a list of n entries, each followed by the separator,
// gives n + 1 pieces, the last one empty.
std::vector<std::string_view> SplitPieces(std::string_view text, char separator);
// A drop-box coordinate as stored: cut toward zero to three decimals, as the shortest double text.
std::string FormatPosition(float value);
// A stored date-time: decimal ticks within 0001-01-01 … 9999-12-31; none otherwise.
std::optional<WallTicks> ParseTicks(std::string_view text);

}  // namespace kunai
