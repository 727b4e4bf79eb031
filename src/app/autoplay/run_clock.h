#pragma once

#include <memory>
#include <string>

#include "platform/services/device.h"

namespace kunai {

// The wall clock of a played run: it starts at a set moment and moves only with the frames the run
// plays and the shifts it is told of, so that a replay of the run reads the same times. One clock
// outlives the games of a run, which restart on it.
class RunClock {
  public:
    explicit RunClock(WallTicks start) : m_now(start) {}

    WallTicks Now() const { return m_now; }
    void Advance(double seconds);

    WallTicks m_now;
};

// A device that reads `clock`; its clock shifts move the run's clock.
std::unique_ptr<Device> MakeRunDevice(std::shared_ptr<RunClock> clock, std::string language,
                                      bool networkReachable);

}  // namespace kunai
