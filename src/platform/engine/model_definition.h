#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kunai {

// A named moment inside a clip, delivered to the model's listener by exact name.
struct ClipEvent {
    std::string name;
    float time = 0;

    bool operator==(const ClipEvent&) const = default;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    // Sorted by time, so that playback can walk them in order.
    std::vector<ClipEvent> events;

    bool operator==(const AnimationClip&) const = default;
};

// What the renderer draws; members a file leaves out keep these defaults.
struct ModelLook {
    std::string shape = "ninja";
    std::string body = "#FFFFFF";
    std::string accent = "#000000";
    float size = 1.0f;
    std::string cue = "melee";
    int badge = 0;

    bool operator==(const ModelLook&) const = default;
};

// Which clips a unit plays for its attack, walk and skill, and the look and timing of the object that
// shows a boss's skill. Members a file leaves out take the names a model without settings falls back to.
struct AnimationSettings {
    std::string attack = "Attack";
    std::string walk = "Dash";
    std::string skill = "Attack";
    std::string skillEffect;  // the look of the skill object; empty for none
    bool skillEffectLoops = false;
    float skillEffectOnTime = 0;
    float skillEffectOffTime = 0;

    bool operator==(const AnimationSettings&) const = default;
};

// A model asset: its look, its animation clips and, for some, animation settings.
struct ModelDefinition {
    std::string assetPath;
    ModelLook look;
    std::vector<AnimationClip> clips;
    std::optional<AnimationSettings> settings;

    // The first clip with that exact name, or none.
    const AnimationClip* FindClip(std::string_view name) const;

    bool operator==(const ModelDefinition&) const = default;
};

}  // namespace kunai
