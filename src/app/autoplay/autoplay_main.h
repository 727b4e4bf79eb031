#pragma once

#include <ostream>
#include <string>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/run.h"
#include "app/autoplay/tape.h"
#include "app/options.h"

namespace kunai {

// `--autoplay PROFILE`: plays, prints what the run did and how fast, and writes the tape when asked.
// Exit codes: 0 every invariant held, 1 the game did not start or its data did not load, 2 a bad
// profile or tape file, 3 an invariant broke (the commands that replay the run are printed).
int RunAutoplay(const Options& options, std::ostream& out, std::ostream& err);
// `--replay FILE`: 0 the replay agrees with the recording to its end, 2 an unreadable tape, 3 an
// invariant broke, 4 the state parted from the recording's.
int RunReplay(const Options& options, std::ostream& out, std::ostream& err);

bool WriteTapeFile(const Tape& tape, const std::string& path, std::ostream& err);

// The parts of `--autoplay`: how its run starts, how long it plays, and what it prints at the end
// (with the commands that replay a run that broke an invariant, whose tape it writes). Returns the
// exit code.
RunSettings AutoplaySettings(const Options& options, const std::filesystem::path& dataDir);
double AutoplaySeconds(const Options& options);
// The seed of the player of a run whose game has `seed`.
std::uint64_t PlayerSeed(std::uint64_t seed);
int ReportAutoplay(const Options& options, Run& run, const AutoplayOutcome& outcome, std::ostream& out,
                   std::ostream& err);

}  // namespace kunai
