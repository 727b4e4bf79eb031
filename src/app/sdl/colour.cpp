/*
 * Parses hex colours and derives lighter, darker, mixed or faded ones, with Channel rounding and
 * clamping the computed channels.
 */
#include "app/sdl/colour.h"

#include <algorithm>
#include <charconv>

namespace kunai {
namespace {

// Clamping comes first so that adding 0.5 rounds to nearest without overflow: 255.5 still
// truncates to 255.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

}  // namespace

SDL_Color ParseHexColour(std::string_view text, SDL_Color fallback) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9))
        return fallback;
    unsigned value = 0;
    const char* begin = text.data() + 1;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, 16);
    // A stray character leaves `ptr` short of `end`, so the fallback is returned.
    if (ec != std::errc() || ptr != end)
        return fallback;
    // Six digits get an opaque alpha byte: #FFD166 becomes 0xFFD166FF.
    if (text.size() == 7)
        value = (value << 8) | 0xFF;
    return {static_cast<Uint8>(value >> 24), static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8),
            static_cast<Uint8>(value)};
}

SDL_Color Shade(SDL_Color c, float factor) {
    if (factor >= 1) {
        // 1.25 mixes a quarter of the way to white; 2 or more is fully white.
        const float t = std::min(factor - 1, 1.0f);
        return Mix(c, {255, 255, 255, c.a}, t);
    }
    return {Channel(c.r * factor), Channel(c.g * factor), Channel(c.b * factor), c.a};
}

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    auto lerp = [t](Uint8 x, Uint8 y) { return Channel(x + (static_cast<float>(y) - x) * t); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

SDL_Color WithAlpha(SDL_Color c, float alpha) {
    return {c.r, c.g, c.b, Channel(c.a * std::clamp(alpha, 0.0f, 1.0f))};
}

}  // namespace kunai
