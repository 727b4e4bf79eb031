#pragma once

#include <ostream>

#include "app/options.h"

namespace kunai {

// Plays in a window until the player closes it. Returns the exit code.
int RunWindow(const Options& options, std::ostream& err);
// Runs the game for `options.after` game seconds (after its script, if any) and writes the frame as
// a PNG, drawn offscreen: no display is needed. Returns 0 written, 1 a failure, 2 a bad script.
int RunScreenshot(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kunai
