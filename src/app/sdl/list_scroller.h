#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {

// Scrolls HUD lists with the wheel and with a drag that starts on them. The list is found again at
// every step from where the drag began, so a list that closes mid-drag is simply dropped.
class ListScroller {
  public:
    static constexpr float kWheelStep = 60;  // canvas units per wheel notch
    // Moves the list under a canvas point to a scroll offset. The window passes it through the game,
    // so that a recording of the run holds the scrolls too.
    using Scroll = std::function<void(SDL_FPoint listAt, float offset)>;

    // Without a route the scroller sets the offsets itself.
    explicit ListScroller(Scroll scroll = {}) : m_scroll(std::move(scroll)) {}

    // The topmost shown list under a canvas point, or none.
    static ListContainer* ListAt(Hud& hud, SDL_FPoint point) { return hud.ListAt({point.x, point.y}); }

    void PointerDown(Hud& hud, SDL_FPoint point);
    void PointerMove(Hud& hud, SDL_FPoint point);
    void PointerUp() { m_drag.reset(); }
    void Wheel(Hud& hud, SDL_FPoint point, float notches);

  private:
    struct Drag {
        SDL_FPoint start;
        float startOffset;
    };
    void ScrollTo(ListContainer& list, SDL_FPoint listAt, float offset);

    Scroll m_scroll;
    std::optional<Drag> m_drag;
};

}  // namespace kunai
