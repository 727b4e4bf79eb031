/*
 * Samples one track by scanning its keys in order, so they must be sorted by time.
 */
#include "platform/engine/hud/hud_clip.h"

namespace kunai {

float HudTrack::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const HudKey& a = keys[i - 1];
        const HudKey& b = keys[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            // Keys (0, 0) and (2, 10) at time 0.5 give t = 0.25 and the value 2.5.
            const float t = span > 0 ? (time - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

}  // namespace kunai
