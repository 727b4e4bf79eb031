#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kunai {

// The page's canvas as the screen of the software painter: its size in device pixels (the page's
// style times the pixel ratio, as SDL keeps it), and a frame drawn in memory shown on it.
class CanvasView {
  public:
    static SDL_Point PixelSize();
    // Shows an ARGB8888 surface of the canvas's size.
    void Show(const SDL_Surface& frame);

  private:
    // The frame as the canvas takes it: RGBA bytes, opaque.
    std::vector<std::uint32_t> m_rgba;
};

}  // namespace kunai
