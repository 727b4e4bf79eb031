#pragma once

#include <SDL.h>

#include <string_view>

namespace kunai {

// "#RRGGBB" or "#RRGGBBAA"; anything else gives `fallback`.
SDL_Color ParseHexColour(std::string_view text, SDL_Color fallback);
// Factor above 1 lightens toward white, below 1 darkens toward black.
SDL_Color Shade(SDL_Color colour, float factor);
SDL_Color Mix(SDL_Color a, SDL_Color b, float t);
SDL_Color WithAlpha(SDL_Color colour, float alpha);

}  // namespace kunai
