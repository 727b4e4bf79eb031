#pragma once

#include "app/sdl/field_scene.h"
#include "app/sdl/painter.h"

namespace kunai {

// Draws an effect as its kind, colour and size say, at its normalised time: `ground` is the canvas
// point under it and `unit` the canvas units one world unit spans there. The battlefield draws its
// effects so, and the HUD the ones pinned to its widgets.
void DrawFieldEffect(Painter& painter, const FieldEffect& effect, SDL_FPoint ground, float unit);

}  // namespace kunai
