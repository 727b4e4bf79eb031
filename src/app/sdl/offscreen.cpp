#include "app/sdl/offscreen.h"

#include <SDL_image.h>

namespace kunai {

Offscreen::Offscreen(int width, int height) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (m_surface)
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
}

Offscreen::~Offscreen() {
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

Uint32 Offscreen::Pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
        return 0;
    const auto* row = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch;
    const Uint8* p = row + x * 4;
    return (Uint32{p[0]} << 24) | (Uint32{p[1]} << 16) | (Uint32{p[2]} << 8) | p[3];
}

std::string Offscreen::SavePng(const std::string& path) const {
    if (!m_surface)
        return "no surface";
    if (IMG_SavePNG(m_surface, path.c_str()) != 0)
        return IMG_GetError();
    return {};
}

}  // namespace kunai
