#pragma once

#include <string>

#include "game/game.h"

namespace kunai {

// The game's state as one JSON line, as `state` and the end of a timed run print it.
std::string StateJson(const GameSnapshot& snapshot);

}  // namespace kunai
