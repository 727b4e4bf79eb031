/*
 * Finds clips by name in the current world's HUD, moves a playhead by elapsed time times signed
 * speed and writes each track's value to the target widget. Play poses the widget at once; Step
 * then carries it on until a clip that does not loop reaches its end.
 */
#include "platform/engine/hud/hud_animator.h"

#include <cmath>

#include "platform/engine/hud/widget.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace kunai {

bool HudAnimator::Play(const std::string& clipName, float speed) {
    const HudClip* clip = World::current().hud().FindClip(clipName);
    if (!clip) {
        Log::Warning("HUD clip not found: " + clipName + " on " + m_target.name());
        return false;
    }
    // A finished or stopped clip does not count as running, so playing it again rewinds.
    const bool resume = m_playing && clip == m_clip;
    m_clip = clip;
    m_speed = speed;
    m_playing = true;
    if (!resume)
        m_time = speed < 0 ? clip->length : 0;
    Sample();
    return true;
}

void HudAnimator::Step(float deltaSeconds) {
    if (!m_playing || !m_target.activeInHierarchy())
        return;
    m_time += deltaSeconds * m_speed;
    const float length = m_clip->length;
    if (m_clip->loop && length > 0) {
        // Within the clip the remainder is the time itself (fmod is exact), so only a wrap takes it.
        if (!(m_time >= 0 && m_time < length))
            m_time = std::fmod(m_time, length);
        // fmod keeps the sign: backward in a 2-second loop, -0.5 stays -0.5 and becomes 1.5 here.
        if (m_time < 0)
            m_time += length;
    } else if (m_speed >= 0 && m_time >= length) {
        m_time = length;
        m_playing = false;
    } else if (m_speed < 0 && m_time <= 0) {
        m_time = 0;
        m_playing = false;
    }
    // Also runs on the step that ends the clip, which writes the exact end pose.
    Sample();
}

void HudAnimator::Sample() {
    // Properties without a track keep their value; of two tracks on one property, the later wins.
    for (const HudTrack& track : m_clip->tracks) {
        const float v = track.Evaluate(m_time);
        switch (track.property) {
            case HudProperty::Alpha:
                m_target.alpha = v;
                break;
            case HudProperty::Scale:
                m_target.scale = {v, v};
                break;
            case HudProperty::ScaleX:
                m_target.scale.x = v;
                break;
            case HudProperty::ScaleY:
                m_target.scale.y = v;
                break;
            case HudProperty::OffsetX:
                m_target.offset.x = v;
                break;
            case HudProperty::OffsetY:
                m_target.offset.y = v;
                break;
        }
    }
}

}  // namespace kunai
