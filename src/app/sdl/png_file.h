#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

namespace kunai {

// Writes 8-bit RGB rows (`pitch` bytes apart) as a PNG at the fastest deflate level: a screenshot is
// written once and looked at, and the strongest levels spent nearly half its time compressing. The
// error text when that fails, else empty.
std::string WriteRgbPng(const std::string& path, const unsigned char* pixels, int width, int height,
                        std::size_t pitch);
// Writes a surface as an opaque PNG, as a screenshot is: blending leaves the alpha channel a shade
// below opaque in places. The error text when that fails, else empty.
std::string WriteSurfacePng(SDL_Surface* surface, const std::string& path);

}  // namespace kunai
