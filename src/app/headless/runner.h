#pragma once

#include <istream>
#include <ostream>

#include "app/headless/console.h"
#include "app/options.h"

namespace kunai {

// Runs console commands from a stream, or from a file ("-" is standard input), up to a quit, the
// first bad line or broken game data. Returns 0 done, 2 a bad command or an unreadable file.
int RunScript(Game& game, Console& console, std::istream& script, std::ostream& err);
int RunScriptFile(Game& game, Console& console, const std::string& path, std::ostream& err);

// Boots the game without a window and runs it for a time or through a script. Returns the exit code:
// 0 done, 1 broken game data (the problems are printed), 2 a bad command.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kunai
