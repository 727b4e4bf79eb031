#pragma once

#include <ostream>
#include <string>

#include "game/game.h"

namespace kunai {

// Runs script commands against a headless game, one line at a time.
class Console {
  public:
    static constexpr float kStep = 1.0f / 60.0f;

    enum class Status { Continue, Quit, Error };
    struct Result {
        Status status = Status::Continue;
        std::string error;
    };

    Console(Game& game, std::ostream& out) : m_game(game), m_out(out) {}

    Result Execute(const std::string& line);
    // Advances the game by whole 1/60 s steps until `seconds` of game time have passed.
    void Advance(double seconds);
    void Frames(long count);
    // A stay of `seconds` of wall-clock time in the background.
    void Pause(double seconds);
    void PrintState();

  private:
    Game& m_game;
    std::ostream& m_out;
};

}  // namespace kunai
