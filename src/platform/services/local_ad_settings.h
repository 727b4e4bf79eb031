#pragma once

namespace kunai {

// How the local ad network behaves: what a shown video does, how often a load finds a video, and how
// long things take in real time.
struct LocalAdSettings {
    enum class Mode {
        Watch,  // a video plays to its end and earns the reward
        Close,  // the player closes the video halfway, without the reward
        Fail,   // every video fails to display
    };

    Mode mode = Mode::Watch;
    // Chance that a load finds a video (0 … 1); the rest fail as "no fill".
    double fillRate = 1.0;
    double loadSeconds = 0.5;
    double videoSeconds = 5.0;
};

}  // namespace kunai
