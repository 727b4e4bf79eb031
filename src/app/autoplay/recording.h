#pragma once

#include <memory>
#include <string>

#include "app/autoplay/run_clock.h"
#include "app/autoplay/tape.h"
#include "app/autoplay/tape_recorder.h"
#include "app/options.h"
#include "game/game.h"

namespace kunai {

// A recorded run's wall clock starts at the device's time and then moves only with the frames (and
// the shifts the game is told of), so that its replay reads the same times.
struct Recording {
    Tape tape;
    std::shared_ptr<RunClock> clock;
    std::unique_ptr<TapeRecorder> recorder;
};

// Sets up the tape of a run about to start with `gameOptions`, whose device it replaces by one that
// reads the run's clock. `source` says what plays the run ("headless", "window").
std::unique_ptr<Recording> StartRecording(const Options& options, GameOptions& gameOptions,
                                          std::string source);

}  // namespace kunai
