#pragma once

#include <numbers>

namespace kunai {

// A full turn in radians, for the painters' circles, arcs and rays.
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

}  // namespace kunai
