#pragma once

#include "game/units/effect_data.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/sequence.h"

namespace kunai {

class SceneObject;

// One pooled visual effect with its release timer.
class Effect : public Behaviour {
  public:
    // The entry the object is built for; its template place relative to the parent is kept for good.
    explicit Effect(const EffectData& effectData)
        : m_initPos(effectData.templateOffset), m_effectData(effectData) {}

    kunai::EffectType EffectType() const { return m_effectData.effectType; }

    // Shows the effect on `parent` at its template place; detached it stays where it started while the
    // parent moves on. Its release timer (re)starts with the entry's duration.
    void Play(const EffectData& effectData, SceneObject& parent, bool attach);
    // Ends the release timer, as the effect goes back to its pool.
    void StopReleaseTimer() { m_releaseSequence.Stop(); }

  private:
    Vector3 m_initPos;
    EffectData m_effectData;
    SequenceHandle m_releaseSequence;
};

}  // namespace kunai
