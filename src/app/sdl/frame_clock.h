#pragma once

#include <memory>

#include "app/autoplay/run_clock.h"
#include "game/core/input_observer.h"

namespace kunai {

// A wall clock that moves only with the frames the game plays (and the shifts it is told of), so that
// a screenshot of the same script shows the same times on every machine and every day.
class FrameClock : public InputObserver {
  public:
    explicit FrameClock(WallTicks start) : m_clock(std::make_shared<RunClock>(start)) {}

    // A device reading this clock; its clock shifts move the clock.
    std::unique_ptr<Device> MakeDevice(std::string language, bool networkReachable) const {
        return MakeRunDevice(m_clock, std::move(language), networkReachable);
    }

    void Ticked(float, float realDelta) override { m_clock->Advance(realDelta); }
    void Pointer(PointerPhase, float, float) override {}
    void Key(char) override {}
    void Back() override {}
    void Paused(bool) override {}
    void ClockShifted(double) override {}
    void Scrolled(float, float, float) override {}
    void VideoClosed() override {}
    void Tapping(const std::string&) override {}
    void Quitting() override {}

  private:
    std::shared_ptr<RunClock> m_clock;
};

}  // namespace kunai
