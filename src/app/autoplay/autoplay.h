#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/autoplay/player.h"
#include "app/autoplay/run.h"

namespace kunai {

// What an autoplay run did.
struct AutoplayOutcome {
    double playedSeconds = 0;
    // Seconds of the machine's time it took.
    double realSeconds = 0;
    int restarts = 0;
    int stage = 0;
    int openStage = 0;
    int ninjas = 0;
};

// Lets `player` play `run` for `seconds` game seconds, or until the run stops.
AutoplayOutcome PlayFor(Run& run, Player& player, double seconds);

// The wall-clock moment an autoplay run starts at, the same for every run: 2027-01-01 12:00.
WallTicks AutoplayClockStart();

struct ReplayOutcome {
    long frames = 0;
    int hashesAgreed = 0;
    // The first frame whose state differs from the recording's, with both digests.
    std::optional<long> partedAt;
    std::uint64_t hash = 0;
    std::uint64_t recordedHash = 0;
    std::optional<BrokenInvariant> broken;
    long brokenFrame = 0;
    std::string startError;
};

// Plays `tape` back on the save folder `dataDir` (fresh, for the same game) and compares the state with
// the recording's every TapeRecorder::kHashFrames frames; stops where they part or an invariant breaks.
ReplayOutcome Replay(const Tape& tape, const std::filesystem::path& assetDir,
                     const std::filesystem::path& dataDir);

}  // namespace kunai
