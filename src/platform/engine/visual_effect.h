#pragma once

#include <string>

#include "platform/engine/behaviour.h"

namespace kunai {

// An effect began to play, named by its look (the asset path of its definition).
struct EffectStarted {
    std::string look;
};

// A drawn effect (particles, an arrow, a glow) named by the template the renderer knows. It plays for a
// settable duration on game time, or until stopped when the duration is 0.
class VisualEffect : public Behaviour {
  public:
    explicit VisualEffect(std::string look) : m_look(std::move(look)) {}

    const std::string& look() const { return m_look; }
    // Starts the effect; its sound, if its definition names one, is the views' to play.
    void Play();
    void Stop() { m_playing = false; }
    bool isPlaying() const { return m_playing; }
    float duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    float elapsed() const { return m_elapsed; }

    void Update() override;

  private:
    std::string m_look;
    float m_duration = 0;
    float m_elapsed = 0;
    bool m_playing = false;
};

}  // namespace kunai
