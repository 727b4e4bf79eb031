/*
 * Pairs a memory surface with a software renderer that draws into it, and reads single pixels
 * back.
 */
#include "app/sdl/offscreen.h"

namespace kunai {

Offscreen::Offscreen(int width, int height) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface)
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
}

Offscreen::~Offscreen() {
    // The renderer draws into the surface, so it is destroyed first.
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

Uint32 Offscreen::Pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
        return 0;
    const auto* row = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch;
    const Uint32 argb = reinterpret_cast<const Uint32*>(row)[x];
    // Rotating by eight bits moves alpha to the end: 0xFF102030 becomes 0x102030FF.
    return (argb << 8) | (argb >> 24);
}

}  // namespace kunai
