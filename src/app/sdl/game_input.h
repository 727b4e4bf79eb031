#pragma once

#include <SDL.h>

#include "app/sdl/game_session.h"
#include "app/sdl/list_scroller.h"
#include "app/sdl/pointer_input.h"

namespace kunai {

// Hands the player's keys and finger to the game: Escape as the back key, letters as keys, and one
// finger (mouse or touch) to the video, the lists and the game. Window events are the caller's.
class GameInput {
  public:
    explicit GameInput(GameSession& session);

    // `width` × `height` is the window in the units SDL reports mouse and touch positions in.
    void Handle(const SDL_Event& event, int width, int height);

  private:
    GameSession& m_session;
    PointerInput m_pointer;
    ListScroller m_scroller;
};

}  // namespace kunai
