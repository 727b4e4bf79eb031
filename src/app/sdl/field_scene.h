#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "app/sdl/stage_look.h"
#include "platform/engine/model_definition.h"
#include "platform/engine/vector3.h"

namespace kunai {

// One model on the field as the battlefield view draws it: units, the runner, drop boxes, meteors.
// How long a figure shakes after a drop aimed at it was refused, in seconds.
inline constexpr float kRefusalShake = 0.4f;

struct FieldFigure {
    Vector3 position;
    ModelLook look;
    std::string clip = "Idle";
    float normalizedTime = 0;  // progress through the clip, 0..1
    SDL_Color tint{255, 255, 255, 255};
    float hpFraction = 1;
    bool ownBar = true;  // false while the HUD floats a hit-point bar over the unit
    bool facingLeft = false;
    bool held = false;  // being dragged by the player
    // While a ninja is held: 2 on the one a drop now would merge with, 1 on the others of its level.
    int mergeMark = 0;
    // Seconds since a drop aimed at it was refused; negative when it does not shake.
    float refusedFor = -1;
};

struct FieldProjectile {
    enum class Kind { Arrow, Shuriken, Magic };
    Vector3 position;
    Vector3 direction{0, 0, 1};
    Kind kind = Kind::Shuriken;
    SDL_Color colour{255, 255, 255, 255};
};

struct FieldEffect {
    enum class Kind { Hit, Magic, Explosion, Merge, LevelUp, Spawn };
    Vector3 position;
    Kind kind = Kind::Hit;
    float normalizedTime = 0;
    SDL_Color colour{255, 240, 180, 255};
    float size = 1;
};

class Widget;

// A model a popup shows in the HUD (a ninja or boss preview), standing on the centre of its anchor
// widget and drawn in the anchor's place in the HUD's drawing order; `scale` is canvas units per
// world unit.
struct HudFigure {
    const Widget* anchor = nullptr;
    FieldFigure figure;
    float scale = 1;
};

// An effect pinned to a HUD widget (a coin picked up at its counter), drawn centred on the widget in its
// place in the HUD's drawing order; `scale` is canvas units per world unit.
struct HudEffect {
    const Widget* anchor = nullptr;
    FieldEffect effect;
    float scale = 1;
};

// Everything the battlefield view needs for one frame, gathered by the front end from the scene.
struct FieldScene {
    StageLook stage;
    Vector3 fieldMin{-4, 0, -5};
    Vector3 fieldMax{4, 0, 5};
    std::vector<FieldFigure> figures;
    std::vector<FieldProjectile> projectiles;
    std::vector<FieldEffect> effects;
    // Not on the field: drawn by the HUD over its anchors.
    std::vector<HudFigure> hudFigures;
    std::vector<HudEffect> hudEffects;
};

}  // namespace kunai
