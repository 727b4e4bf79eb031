#pragma once

#include <SDL.h>

namespace kunai {

// A software renderer drawing into a surface in memory: screenshots, tests and benchmarks. The surface
// is ARGB8888, the format SDL's software blending has fast paths for.
class Offscreen {
  public:
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return m_renderer != nullptr; }
    SDL_Renderer* renderer() const { return m_renderer; }
    SDL_Surface* surface() const { return m_surface; }
    int width() const { return m_surface ? m_surface->w : 0; }
    int height() const { return m_surface ? m_surface->h : 0; }
    // The pixel at (x, y) as 0xRRGGBBAA.
    Uint32 Pixel(int x, int y) const;

  private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

}  // namespace kunai
