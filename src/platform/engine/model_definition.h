#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kunai {

// A named moment inside a clip, delivered to the model's listener by exact name.
struct ClipEvent {
    std::string name;
    float time = 0;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    // Sorted by time, so that playback can walk them in order.
    std::vector<ClipEvent> events;
};

// What the renderer draws; members a file leaves out keep these defaults.
struct ModelLook {
    std::string shape = "ninja";
    std::string body = "#FFFFFF";
    std::string accent = "#000000";
    float size = 1.0f;
    std::string cue = "melee";
    int badge = 0;
};

// A model asset: its look and its animation clips.
struct ModelDefinition {
    std::string assetPath;
    ModelLook look;
    std::vector<AnimationClip> clips;

    // The first clip with that exact name, or none.
    const AnimationClip* FindClip(std::string_view name) const;
};

}  // namespace kunai
