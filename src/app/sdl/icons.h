#pragma once

#include <SDL.h>

#include <string_view>

#include "app/sdl/painter.h"

namespace kunai {

// The small procedural icons that sprite definitions name by shape: coin, gem, box, relic, sword,
// bow, staff, heart, boot, clock, star, skull, scroll, arrow-up, ninja, lock,
// video, cross and bin. `size` is the
// icon's height in canvas units; an unknown shape draws a plain rounded tile.
void DrawIcon(Painter& painter, std::string_view shape, SDL_FPoint centre, float size, SDL_Color colour,
              SDL_Color accent);

// The colour an icon shape has when its sprite names none (gold coins, cyan gems, …).
SDL_Color DefaultIconColour(std::string_view shape);

}  // namespace kunai
