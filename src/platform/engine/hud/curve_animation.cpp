/*
 * Advances a timer, turns it into a curve ratio and hands the interpolated vector to the apply
 * callback; a step that reaches the duration ends, reverses or restarts the run instead.
 */
#include "platform/engine/hud/curve_animation.h"

#include <algorithm>

namespace kunai {

void CurveAnimation::Reset() {
    m_play = false;
    m_dir = true;
    m_curTime = 0;
    if (resetAppliesStart && apply)
        apply(start);
}

float CurveAnimation::Progress() const {
    const float ratio = duration > 0 ? m_curTime / duration : 1.0f;
    switch (mode) {
        case PlayMode::Once:
        case PlayMode::Loop:
            return curve.Evaluate(ratio);
        case PlayMode::PingPong:
            // The way back reads the curve from its end: a quarter into it, the ratio is 0.75.
            return curve.Evaluate(m_dir ? ratio : 1 - ratio);
    }
    return 0;
}

void CurveAnimation::Step(float deltaSeconds) {
    if (!enabled || !m_play)
        return;
    m_curTime += deltaSeconds * speed;
    if (m_curTime < duration) {
        Apply();
        return;
    }
    switch (mode) {
        case PlayMode::Once:
            if (completeAction)
                completeAction();
            // Runs after the callback, so a Play called from inside it is undone here.
            Reset();
            break;
        case PlayMode::PingPong:
            m_dir = !m_dir;
            // The overshoot is dropped: with duration 1, a step to 1.2 starts the way back at 0.
            m_curTime = 0;
            break;
        case PlayMode::Loop:
            m_curTime = 0;
            break;
    }
}

void CurveAnimation::Apply() {
    if (apply)
        apply(Vector3::Lerp(start, end, std::clamp(Progress(), 0.0f, 1.0f)));
}

}  // namespace kunai
