#pragma once

#include <string>

#include "game/game.h"

namespace kunai {

// The console's gestures: each goes through the same pointer a finger or the mouse drives, and ticks
// the frames a hand would take. An empty answer means done; otherwise it says what stood in the way.
class PointerScript {
  public:
    explicit PointerScript(Game& game) : m_game(game) {}

    std::string Tap(const std::string& path);
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    std::string Merge(int selectedId, int targetId);
    std::string Trash(int selectedId);

  private:
    void Frames(int count);

    Game& m_game;
};

}  // namespace kunai
