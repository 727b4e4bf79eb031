#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/autoplay/last_words.h"
#include "app/autoplay/player.h"
#include "app/options.h"

namespace kunai {

// One game process of a run with kills.
struct Life {
    int index = 0;
    // The seed of its game; its player's follows from it.
    std::uint64_t seed = 1;
    // Frames it plays; all but the last end in the kill.
    long frames = 0;
    bool killed = false;
    // Wall-clock seconds between the kill before it and its start.
    double away = 0;
};

// What one process of the run is given by the one that started it.
struct LifeStart {
    Life life;
    WallTicks clockStart = 0;
    // The wall clock the whole run began at, for the report.
    WallTicks runStart = 0;
    std::optional<LastWords> before;
    ProgressTotals totals;
    std::filesystem::path tape;
};

// The child's side of a run with kills: plays one life on the save and tells the process that started
// it, through `fd`, how it ended: killed (its last words, after which it waits for the signal),
// finished, or failed, with what failed. Returns the exit code.
int PlayLife(const Options& options, const Profile& profile, const std::filesystem::path& save,
             LifeStart start, int fd);

}  // namespace kunai
