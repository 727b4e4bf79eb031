#pragma once

#include "app/autoplay/human_player.h"

namespace kunai {

// Plays as a human player in sittings of 10 to 20 game minutes, and between them is away for 1 to 8
// hours of wall-clock time: the app goes to the background, or now and then is closed and started
// again later, and the offline earnings wait on the return.
class SessionPlayer : public Player {
  public:
    SessionPlayer(Habits habits, std::uint64_t seed);

    void Step(Run& run) override;

  private:
    HumanPlayer m_player;
    Random m_random;
    double m_sittingEnds = 0;
    int m_timesAway = 0;
};

}  // namespace kunai
