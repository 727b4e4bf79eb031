#pragma once

#include <string>
#include <vector>

namespace kunai {

enum class HudProperty { Alpha, Scale, ScaleX, ScaleY, OffsetX, OffsetY };

struct HudKey {
    float time = 0;
    float value = 0;
};

// One animated property; values between keys are linear, and hold before the first and after the
// last key.
struct HudTrack {
    HudProperty property = HudProperty::Alpha;
    std::vector<HudKey> keys;

    float Evaluate(float time) const;
};

// A named HUD animation ("UI_Trash_Ready_01"): tracks over `length` seconds, played once or looped.
struct HudClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<HudTrack> tracks;
};

}  // namespace kunai
