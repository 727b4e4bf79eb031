/*
 * Turns a meteor's first contact with the ground, the player or a box into one burst of area
 * damage, then removes the meteor.
 */
#include "game/screens/meteor.h"

#include "game/core/data_manager.h"
#include "game/units/ai.h"
#include "game/units/effect_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {

void Meteor::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.sceneObject().tag();
    if (m_landed || (tag != "Ground" && tag != "Player" && tag != "Box"))
        return;
    // Set before the damage, so that another collider entering the trigger cannot set off a second
    // impact.
    m_landed = true;
    EffectManager::instance()->CreateEffect(&sceneObject(), EffectType::Meteor, false, 0);
    const float damage = Damage();
    for (AI* enemy : UnitManager::instance()->GetNearAllEnemy(transform().position(), kImpactRadius))
        enemy->TakeDamage(nullptr, damage);
    World::current().scene().Destroy(sceneObject());
}

float Meteor::Damage() {
    const DataManager& data = *DataManager::instance();
    const auto base = static_cast<float>(data.GenericData().MeteorDamage);
    const RelicData* relic = data.GetRelicDataCurrentLevel(RelicDef::MeteorSkillAttackUp);
    // The relic's value is a percentage of the base: base 200 with value 15 gives 200 + 30 = 230.
    const float bonus = relic ? relic->Value * 0.01f * base : 0.0f;
    return base + bonus;
}

}  // namespace kunai
