#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/autoplay/run_clock.h"
#include "app/autoplay/tape.h"
#include "game/game.h"

namespace kunai {

// Writes every input a game takes onto a tape, with the number of frames the run has played before
// it, and a digest of the game's state every kHashFrames frames. It also moves the run's wall clock
// on with each frame, so whoever ticks the game — the console, the autoplay, a replay — keeps it.
class TapeRecorder : public InputObserver {
  public:
    static constexpr long kHashFrames = 60;

    TapeRecorder(Tape& tape, std::shared_ptr<RunClock> clock) : m_tape(tape), m_clock(std::move(clock)) {}

    // Follows `game` from now on; a game started anew on the run is followed again.
    void Follow(Game& game);
    // A game started on the run with this seed (after the first).
    void Started(std::uint64_t seed);
    void Note(TapeVerb verb, std::string text);
    long frame() const { return m_frame; }
    // Told of each digest as it is taken.
    std::function<void(long frame, std::uint64_t hash)> onHash;

    void Ticked(float scaledDelta, float realDelta) override;
    void Pointer(PointerPhase phase, float x, float y) override;
    void Key(char key) override;
    void Back() override;
    void Paused(bool paused) override;
    void ClockShifted(double seconds) override;
    void Scrolled(float x, float y, float offset) override;
    void VideoClosed() override;
    void Tapping(const std::string& path) override;
    void Quitting() override;

  private:
    TapeEvent& Add(TapeVerb verb);

    Tape& m_tape;
    std::shared_ptr<RunClock> m_clock;
    Game* m_game = nullptr;
    long m_frame = 0;
};

}  // namespace kunai
