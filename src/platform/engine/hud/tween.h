#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/engine/hud/animation_curve.h"
#include "platform/engine/hud/color.h"
#include "platform/engine/hud/hud_ticker.h"
#include "platform/engine/hud/play_mode.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace kunai {

inline float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) {
    return Vector2::Lerp(a, b, t);
}
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, t);
}
inline Color LerpValue(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// Drives one value from `from` to `to` along `curve` over `duration` seconds, forward or backward,
// handing each frame's value to `apply`. At the end it snaps exactly to the end it reached, fires the
// completion callback once (the callback is cleared, so a ping-pong tween reports only its first
// end) and then, by `mode`, stops, plays again the same way, or turns round. A tween that only
// fades (`snapsAtEnd` false) just stops there.
template <class T>
class Tween : public HudTicker {
  public:
    T from{};
    T to{};
    float duration = 1;
    AnimationCurve curve = AnimationCurve::Linear();
    PlayMode mode = PlayMode::Once;
    // False: the end only disables the tween, with no snap, callback or replay.
    bool snapsAtEnd = true;
    // False: Play leaves the value alone and the first frame sets it.
    bool appliesOnPlay = true;
    // True: the tween stays still until Play has run once; a backward play before it only sets the
    // end value.
    bool waitsForFirstPlay = false;
    std::function<void(const T&)> apply;
    std::function<void()> completeAction;

    bool enabled() const { return m_enabled; }
    bool reverse() const { return m_reverse; }
    float currentTime() const { return m_curTime; }

    void Play() {
        m_reverse = false;
        m_enabled = true;
        m_played = true;
        if (appliesOnPlay)
            Set(from);
        m_curTime = 0;
    }
    void PlayBackward() {
        m_reverse = true;
        m_enabled = true;
        Set(to);
        m_curTime = duration;
    }
    // Puts the value at one end; `disable` also stops the tween there.
    void SetStartValue(bool disable) {
        Set(from);
        if (disable)
            m_enabled = false;
    }
    void SetEndValue(bool disable) {
        Set(to);
        if (disable)
            m_enabled = false;
    }
    void Disable() { m_enabled = false; }

    void Step(float deltaSeconds) override {
        if (!m_enabled || (waitsForFirstPlay && !m_played))
            return;
        m_curTime += m_reverse ? -deltaSeconds : deltaSeconds;
        const float ratio = duration > 0 ? m_curTime / duration : (m_reverse ? 0.0f : 1.0f);
        Set(LerpValue(from, to, std::clamp(curve.Evaluate(ratio), 0.0f, 1.0f)));
        const bool ended = m_reverse ? ratio <= 0 : ratio >= 1;
        if (!ended)
            return;
        m_enabled = false;
        if (!snapsAtEnd)
            return;
        const bool wasReverse = m_reverse;
        Set(wasReverse ? from : to);
        // The callback runs after the snap, so it may restart or retarget the tween.
        if (std::function<void()> action = std::exchange(completeAction, nullptr))
            action();
        if (m_enabled)
            return;
        if (mode == PlayMode::Loop)
            wasReverse ? PlayBackward() : Play();
        else if (mode == PlayMode::PingPong)
            wasReverse ? Play() : PlayBackward();
    }

  private:
    void Set(const T& value) {
        if (apply)
            apply(value);
    }

    float m_curTime = 0;
    bool m_reverse = false;
    bool m_enabled = false;
    bool m_played = false;
};

}  // namespace kunai
