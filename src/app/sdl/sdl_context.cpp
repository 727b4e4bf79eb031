/*
 * Brings up SDL, SDL_ttf and SDL_image in that order and stops at the first failure, leaving its
 * message in `m_error`. A flag is set after each successful step, so the destructor shuts down
 * just what was started, in reverse order.
 */
#include "app/sdl/sdl_context.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace kunai {

SdlContext::SdlContext(Uint32 subsystems) {
    const bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    if (noDisplay && !std::getenv("SDL_VIDEODRIVER")) {
        // The hint has to be set before SDL_Init, which picks the video driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        m_noDisplay = true;
    }
    if (SDL_Init(subsystems) != 0) {
        m_error = std::string("SDL: ") + SDL_GetError();
        return;
    }
    m_sdl = true;
    if (TTF_Init() != 0) {
        m_error = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    m_ttf = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        m_error = std::string("SDL_image: ") + IMG_GetError();
        return;
    }
    m_image = true;
}

SdlContext::~SdlContext() {
    if (m_image)
        IMG_Quit();
    if (m_ttf)
        TTF_Quit();
    if (m_sdl)
        SDL_Quit();
}

}  // namespace kunai
