#pragma once

#include <cstdint>

namespace kunai {

// The engine's two times: scaled game time (what the game's waits count) and real time.
struct Clock {
    double gameTime = 0;
    double realTime = 0;
    float deltaTime = 0;
    float realDeltaTime = 0;
    std::uint64_t frameCount = 0;
};

}  // namespace kunai
