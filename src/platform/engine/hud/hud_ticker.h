#pragma once

namespace kunai {

class Hud;

enum class HudTime { Game, Real };

// Something the HUD advances once a frame (clip players, tweens, curve animations). It registers
// with the current world's Hud when made and leaves it when destroyed, so its owner holds it as a
// plain member.
class HudTicker {
  public:
    HudTicker();
    virtual ~HudTicker();
    HudTicker(const HudTicker&) = delete;
    HudTicker& operator=(const HudTicker&) = delete;

    // Which clock drives it: scaled game time (the default) or real time, which runs on while the
    // game is paused or slowed.
    HudTime timeKind = HudTime::Game;

    virtual void Step(float deltaSeconds) = 0;

  private:
    friend class Hud;
    Hud* m_hud;
};

}  // namespace kunai
