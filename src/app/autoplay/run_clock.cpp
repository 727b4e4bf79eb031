/*
 * Implements the run's hand-moved clock and the device that shows it to a game. Now and ShiftClock
 * on the device go straight to the shared RunClock, so a shift made by the game is seen by every
 * other holder of that clock.
 */
#include "app/autoplay/run_clock.h"

#include <cmath>

namespace kunai {
namespace {

class RunDevice : public Device {
  public:
    RunDevice(std::shared_ptr<RunClock> clock, std::string language, bool networkReachable)
        : m_clock(std::move(clock)), m_language(std::move(language)), m_networkReachable(networkReachable) {}

    WallTicks Now() const override { return m_clock->Now(); }
    void ShiftClock(double seconds) override { m_clock->Advance(seconds); }
    std::string SystemLanguage() const override { return m_language; }
    bool IsNetworkReachable() const override { return m_networkReachable; }
    void SetKeepScreenOn(bool keepOn) override { m_keepScreenOn = keepOn; }
    bool keepScreenOn() const override { return m_keepScreenOn; }

  private:
    // Shared ownership, so the clock lives on when a game and its device are destroyed.
    std::shared_ptr<RunClock> m_clock;
    std::string m_language;
    bool m_networkReachable;
    bool m_keepScreenOn = false;
};

}  // namespace

// Seconds worth 2.6 ticks move the clock by 3, and negative seconds move it back.
void RunClock::Advance(double seconds) {
    // Whole ticks per step, rounded the same way on every machine, and never past the clock's dates.
    m_now = AddTicks(m_now, std::round(seconds * static_cast<double>(kTicksPerSecond)));
}

std::unique_ptr<Device> MakeRunDevice(std::shared_ptr<RunClock> clock, std::string language,
                                      bool networkReachable) {
    return std::make_unique<RunDevice>(std::move(clock), std::move(language), networkReachable);
}

}  // namespace kunai
