#pragma once

#include <SDL.h>

#include <optional>

#include "app/sdl/canvas_fit.h"

namespace kunai {

// One pointer step in canvas units; wheel steps carry the scroll amount instead.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };
    Kind kind = Kind::Down;
    SDL_FPoint canvas{};
    float wheel = 0;  // positive scrolls the content up (wheel turned away from the player)
};

// Turns window events into one finger: the left mouse button, or the first real touch while it is
// down. SDL also reports every touch as a synthetic mouse event; those are dropped so that a tap
// counts once.
class PointerInput {
  public:
    std::optional<PointerEvent> Translate(const SDL_Event& event, const CanvasFit& fit, int windowWidth,
                                          int windowHeight);

  private:
    bool m_mouseDown = false;
    std::optional<SDL_FingerID> m_finger;
    SDL_FPoint m_last{};
};

}  // namespace kunai
