#pragma once

#include <istream>
#include <ostream>

#include "app/headless/console.h"
#include "app/options.h"

namespace kunai {

// Prints why a game did not start (each problem of its data first) and returns the exit code, 1.
int ReportStartFailure(const Game& game, std::ostream& err);

// Runs console commands from a stream, or from a file ("-" is standard input), up to a quit, the
// first bad line (or, with `keepGoing`, past every bad line). Returns 0 done,
// 2 a bad command or an unreadable file.
int RunScript(Game& game, Console& console, std::istream& script, std::ostream& err, bool keepGoing = false);
int RunScriptFile(Game& game, Console& console, const std::string& path, std::ostream& err,
                  bool keepGoing = false);

// Boots the game without a window and runs it for a time, through a script, under the autoplay or
// from a recorded tape. Returns the exit code: 0 done, 1 broken game data (the problems are printed),
// 2 a bad command; the autoplay and replays add theirs.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kunai
