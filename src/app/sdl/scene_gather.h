#pragma once

#include "app/sdl/field_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/world.h"

namespace kunai {

// The battlefield camera: the scene's main camera, or a default one looking down on the field,
// created once and tagged "MainCamera" so that the game's world-to-canvas projection agrees.
Camera& BattlefieldCamera(World& world);

// Every active scene object with a model player becomes a figure: its position, its model's look,
// the clip playing and how far into it.
void GatherFigures(World& world, FieldScene& scene);

}  // namespace kunai
