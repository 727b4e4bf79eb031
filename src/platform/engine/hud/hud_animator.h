#pragma once

#include <string>

#include "platform/engine/hud/hud_clip.h"
#include "platform/engine/hud/hud_ticker.h"

namespace kunai {

class Widget;

// Plays the Hud's named clips on one widget, writing its pose (alpha, scale, offset). Forward play
// ends on the clip's last pose, backward play (negative speed) on its first. It advances only while
// its widget is shown, so a hidden cover keeps its pose.
class HudAnimator : public HudTicker {
  public:
    explicit HudAnimator(Widget& target) : m_target(target) {}

    // Starts a clip; playing the clip that is already running changes only its speed and direction,
    // so a trash can opening can close again from where it is. False (and logged) for an unknown clip.
    bool Play(const std::string& clipName, float speed = 1);
    void Stop() { m_playing = false; }

    bool isPlaying() const { return m_playing; }
    bool isPlaying(const std::string& clipName) const {
        return m_playing && m_clip && m_clip->name == clipName;
    }
    // The current clip's length in seconds, 0 when none was played.
    float length() const { return m_clip ? m_clip->length : 0; }
    float time() const { return m_time; }
    const HudClip* clip() const { return m_clip; }

    void Step(float deltaSeconds) override;

  private:
    void Sample();

    Widget& m_target;
    const HudClip* m_clip = nullptr;
    float m_time = 0;
    float m_speed = 1;
    bool m_playing = false;
};

}  // namespace kunai
