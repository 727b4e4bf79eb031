#pragma once

#include <ostream>

#include "app/options.h"

namespace kunai {

// Plays in a window until the player closes it (or for `options.seconds`), after the commands of
// `options.scriptPath`; with `options.frameStats` prints what its frames cost on `out`. Returns the exit
// code: 2 for a refused script command.
int RunWindow(const Options& options, std::ostream& out, std::ostream& err);
// Runs the game for `options.after` game seconds (after its script, if any) and writes the frame as
// a PNG, drawn offscreen: no display is needed. Returns 0 written, 1 a failure, 2 a bad script.
int RunScreenshot(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kunai
