#pragma once

#include <filesystem>
#include <string>

#include "app/sdl/effect_library.h"
#include "app/sdl/field_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/world.h"

namespace kunai {

// The battlefield camera: the scene's main camera, or a default one looking down on the field,
// created once and tagged "MainCamera" so that the game's world-to-canvas projection agrees.
Camera& BattlefieldCamera(World& world);

// The field's bounds and the scenery of the stage background the game shows. The background's
// definition is read again only when `shownPath` (the one read last) changes.
void GatherStage(FieldScene& scene, const std::filesystem::path& assetDir, std::string& shownPath);

// Every active scene object with a model player becomes a figure: its position, its model's look,
// the clip playing and how far into it, and for a unit its hit points, whether it is held and the
// tint of a running skill buff. Every active visual effect becomes a field effect (auras included)
// or a projectile, as its definition's look says; one pinned to a HUD widget becomes a HUD effect while
// it plays.
void GatherFigures(World& world, EffectLibrary& effects, FieldScene& scene);

}  // namespace kunai
