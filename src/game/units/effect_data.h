#pragma once

#include <string>

#include "game/core/enums.h"
#include "platform/engine/vector3.h"

namespace kunai {

// Catalogue entry of an effect kind. `templateName` is the look the renderer draws and `templateOffset`
// where the template sits relative to its parent; `duration` is how long a play lasts before the effect
// goes back to its pool.
struct EffectData {
    EffectType effectType = EffectType::Hit;
    std::string templateName;
    Vector3 templateOffset;
    float duration = 1.0f;
};

}  // namespace kunai
