#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kunai {

// What a visual effect is drawn as: a burst on the field or, for the last three, a projectile in flight.
enum class EffectKind { Hit, Magic, Explosion, Merge, LevelUp, Spawn, Arrow, Shuriken, Orb };

bool IsProjectileKind(EffectKind kind);

// The look of an effect, declared in its definition file (the effect's asset path plus ".json") as
// `"look": { "kind": "magic", "color": "#FF6E50", "size": 1.3, "cue": "" }`: what it is, its colour,
// its size relative to a level-1 ninja, and the sound cue it plays (optional, none yet).
struct EffectLook {
    EffectKind kind = EffectKind::Hit;
    std::string color = "#FFF0B4";
    float size = 1;
    std::string cue;
};

// The look of a definition's text, or none with the reason in `problem`: the text is no JSON object,
// it has no look, or the look's kind is unknown, its colour is no "#RRGGBB" or its size not above 0
// (or beyond what a float holds).
std::optional<EffectLook> ParseEffectLook(std::string_view text, std::string& problem);
// The same for the definition file of `assetPath` under the world's asset folder; a path that leaves
// the folder is a problem too.
std::optional<EffectLook> LoadEffectLook(std::string_view assetPath, std::string& problem);

}  // namespace kunai
