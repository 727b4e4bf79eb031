#pragma once

#include <cstdint>
#include <string>

#include "game/game.h"

namespace kunai {

// A digest of the whole running game: the state line, plus what it rounds or leaves out (unit
// positions and hit points to the last bit, the clocks, the random generator, the sequences).
// Two runs that part anywhere part here at the latest a few frames later.
std::uint64_t StateHash(Game& game);
// Sixteen hexadecimal digits.
std::string HashText(std::uint64_t hash);

}  // namespace kunai
