#pragma once

#include <functional>

#include "platform/engine/hud/animation_curve.h"
#include "platform/engine/hud/hud_ticker.h"
#include "platform/engine/hud/play_mode.h"
#include "platform/engine/vector3.h"

namespace kunai {

// Moves a 3D value (a local position, rotation or scale of any object) from `start` to `end` along
// `curve` over `duration` seconds times `speed`. A Once run fires its callback on every completion
// (never cleared) and resets; Loop starts over, PingPong turns round; the frame that reaches the end
// applies nothing. Play does not rewind: callers Reset first.
class CurveAnimation : public HudTicker {
  public:
    Vector3 start;
    Vector3 end;
    PlayMode mode = PlayMode::Once;
    float speed = 1;
    float duration = 1;
    AnimationCurve curve = AnimationCurve::EaseInOut();
    // Whether a reset also puts the value back to `start` (a scale pulse returns to rest; a moved
    // banner stays where its last frame left it).
    bool resetAppliesStart = false;
    // A disabled animation keeps its state and does nothing per frame.
    bool enabled = true;
    std::function<void(Vector3)> apply;
    std::function<void()> completeAction;

    void Play() { m_play = true; }
    void Reset();

    bool isPlaying() const { return m_play; }
    bool forward() const { return m_dir; }
    float currentTime() const { return m_curTime; }
    // The curve's value for the current time and direction.
    float Progress() const;

    void Step(float deltaSeconds) override;

  private:
    void Apply();

    bool m_play = false;
    bool m_dir = true;
    float m_curTime = 0;
};

}  // namespace kunai
