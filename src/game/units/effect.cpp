/*
 * Places a pooled effect on its parent, shows it and starts the timer that sends it back to the
 * pool.
 */
#include "game/units/effect.h"

#include "game/units/effect_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/visual_effect.h"

namespace kunai {

void Effect::Play(const EffectData& effectData, SceneObject& parent, bool attach) {
    m_effectData = effectData;
    Transform& self = transform();
    self.SetParent(&parent.transform());
    self.SetLocalPosition(m_initPos);
    if (!attach) {
        // Read while still a child of the parent, since detaching alone need not keep the world
        // position.
        const Vector3 where = self.position();
        self.SetParent(nullptr);
        self.SetPosition(where);
    }
    sceneObject().SetActive(true);
    if (auto* visual = sceneObject().GetComponent<VisualEffect>()) {
        visual->SetDuration(effectData.duration);
        visual->Play();
    }
    // A timer left from an earlier play would otherwise end this one early.
    m_releaseSequence.Stop();
    m_releaseSequence = EffectManager::instance()->StartReleaseTimer(*this, effectData.duration);
}

}  // namespace kunai
