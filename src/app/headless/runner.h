#pragma once

#include <istream>
#include <ostream>

#include "app/headless/options.h"

namespace kunai {

// Boots the game without a window and runs it for a time or through a script. Returns the exit code:
// 0 done, 1 broken game data (the problems are printed), 2 a bad command.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kunai
