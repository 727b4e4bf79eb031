#pragma once

#include <SDL.h>

#include "app/sdl/painter.h"
#include "app/sdl/text_renderer.h"

namespace kunai {

// The full-screen rewarded "video" of the local ad network: a moving picture, the seconds left to the
// reward and a close button in the top-right corner.
class VideoScreen {
  public:
    // The close button, in canvas units.
    static constexpr SDL_FRect kCloseButton{620, 40, 76, 76};
    static bool HitsClose(SDL_FPoint canvas);

    static void Draw(Painter& painter, TextRenderer& text, double secondsLeft, float time, bool korean);
};

}  // namespace kunai
