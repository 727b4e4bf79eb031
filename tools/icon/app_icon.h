#pragma once

#include <SDL.h>

#include "app/sdl/stage_look.h"
#include "platform/engine/model_definition.h"

namespace kunai::icon {

// The desktop icon: a ninja of the game standing on a stage's ground under its sky, on the rounded
// tile of the game's buttons, transparent around the tile. Returns a `size` × `size` RGBA surface
// (the caller frees it), or none when SDL cannot make one.
SDL_Surface* DrawAppIcon(const ModelLook& ninja, const StageLook& stage, int size);

}  // namespace kunai::icon
