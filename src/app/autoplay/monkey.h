#pragma once

#include "app/autoplay/player.h"
#include "platform/engine/random.h"

namespace kunai {

// Random but legal hands on the game at random moments: taps on any button a finger can press and on
// any point, drags between random points and ninjas (to the trash can too), the back key, lists
// scrolled, the app sent to the background for a random time, the wall clock jumping forward and
// back, videos closed early, and the game closed and started again on the same save.
class Monkey : public Player {
  public:
    explicit Monkey(std::uint64_t seed) : m_random(seed) {}

    void Step(Run& run) override;

  private:
    Vector2 AnyPoint();
    Vector2 NinjaOrAnyPoint(const GameSnapshot& state);
    void Act(Run& run, int roll);

    Random m_random;
    double m_lastRestart = 0;
};

}  // namespace kunai
