#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/headless/console.h"
#include "game/game.h"

namespace kunai::testing_support {

// A plain player at the console: keeps the hire gauge busy, merges the two lowest equal ninjas,
// answers every notice with its own button and taps the boxes on the field. Its own taps may meet a
// notice that has just opened; they land on it, as a finger's would, and the player goes on.
class ConsolePlayer {
  public:
    ConsolePlayer(Game& game, Console& console, std::ostringstream& out)
        : m_game(game), m_console(console), m_out(out) {}

    nlohmann::json State();
    // The cover of a stage move hides the field while the next stage is laid out.
    bool CoverUp();
    // Answers each shown notice with its own button; the boss alert closes by itself.
    void AnswerNotices(const nlohmann::json& state);
    void Hire(int taps);
    void MergeLowestPair(const nlohmann::json& ninjas);
    void TapBox(const nlohmann::json& box);

  private:
    Game& m_game;
    Console& m_console;
    std::ostringstream& m_out;
};

}  // namespace kunai::testing_support
