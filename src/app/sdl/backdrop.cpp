#include "app/sdl/backdrop.h"

#include <cstring>

namespace kunai {

void KeptBackdrop::Keep(Key key, const SDL_Surface& frame, std::vector<BackdropPass::Noted> still) {
    m_key = std::move(key);
    m_width = frame.w;
    m_height = frame.h;
    m_pixels.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)],
                    static_cast<const Uint8*>(frame.pixels) + y * frame.pitch,
                    static_cast<std::size_t>(m_width) * sizeof(Uint32));
    m_still = std::move(still);
    m_kept = true;
}

void KeptBackdrop::CopyTo(SDL_Surface& frame) const {
    for (int y = 0; y < m_height; ++y)
        std::memcpy(static_cast<Uint8*>(frame.pixels) + y * frame.pitch,
                    &m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)],
                    static_cast<std::size_t>(m_width) * sizeof(Uint32));
}

bool KeptBackdrop::ClearOfLaterStill(const std::vector<BackdropPass::Noted>& moving) const {
    for (const BackdropPass::Noted& step : moving) {
        if (step.pixels.w <= 0 || step.pixels.h <= 0)
            continue;
        for (const BackdropPass::Noted& still : m_still)
            if (still.step > step.step && SDL_HasIntersection(&step.pixels, &still.pixels))
                return false;
    }
    return true;
}

}  // namespace kunai
