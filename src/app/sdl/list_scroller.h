#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {

// Scrolls HUD lists with the wheel and with a drag that starts on them. The list is found again at
// every step from where the drag began, so a list that closes mid-drag is simply dropped.
class ListScroller {
  public:
    static constexpr float kWheelStep = 60;  // canvas units per wheel notch

    // The topmost shown list under a canvas point, or none.
    static ListContainer* ListAt(Hud& hud, SDL_FPoint point);

    void PointerDown(Hud& hud, SDL_FPoint point);
    void PointerMove(Hud& hud, SDL_FPoint point);
    void PointerUp() { m_drag.reset(); }
    void Wheel(Hud& hud, SDL_FPoint point, float notches);

  private:
    struct Drag {
        SDL_FPoint start;
        float startOffset;
    };
    std::optional<Drag> m_drag;
};

}  // namespace kunai
