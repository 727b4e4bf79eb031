#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/player.h"
#include "app/autoplay/run.h"
#include "support/temp_dir.h"

namespace kunai::testing_support {

// A run of the shipped game on a fresh save folder, as `--autoplay` starts it.
struct AutoplayRun {
    explicit AutoplayRun(const std::string& name, std::uint64_t seed = 1, int readbackFrames = 600)
        : save(name) {
        RunSettings settings;
        settings.start.seed = seed;
        settings.start.clockStart = AutoplayClockStart();
        settings.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
        settings.dataDir = save.path();
        settings.readbackFrames = readbackFrames;
        run = std::make_unique<Run>(settings);
    }
    // The profile's player plays for `seconds`, or until the run stops.
    AutoplayOutcome Play(const std::string& profile, double seconds, std::uint64_t seed = 1) {
        const std::unique_ptr<Player> player = FindProfile(profile)->make(seed);
        return PlayFor(*run, *player, seconds);
    }

    TempDir save;
    std::unique_ptr<Run> run;
};

}  // namespace kunai::testing_support
