/*
 * Lends out effect and projectile objects from pools keyed by their type. CreateEffect finds the
 * catalogue entry, acquires an object and lets its Effect play; that play asks the manager for a
 * timer, which hands the object to ReleaseEffect when the duration is over. Projectile objects
 * have a pool of their own and get no timer here, so whoever takes one has to give it back under
 * the same type.
 */
#include "game/units/effect_manager.h"

#include <string>

#include "game/units/effect.h"
#include "game/units/effect_catalogue.h"
#include "platform/engine/log.h"
#include "platform/engine/visual_effect.h"

namespace kunai {
namespace {

// Holds the object's id rather than a pointer across the wait, so an object that has left the
// scene by then is simply not found.
Sequence ReleaseAfter(ObjectId effectObject, double seconds) {
    co_await WaitGame(seconds);
    if (SceneObject* object = World::current().scene().Find(effectObject))
        EffectManager::instance()->ReleaseEffect(object->GetComponent<Effect>());
}

}  // namespace

EffectManager::EffectManager()
    : m_effectList(DefaultEffectList()), m_projectileList(DefaultProjectileList()) {}

EffectData* EffectManager::GetEffectData(EffectType effectType) {
    for (EffectData& data : m_effectList)
        if (data.effectType == effectType)
            return &data;
    return nullptr;
}

const ProjectileData* EffectManager::GetProjectileData(ProjectileType projectileType) const {
    for (const ProjectileData& data : m_projectileList)
        if (data.projectileType == projectileType)
            return &data;
    return nullptr;
}

SceneObject& EffectManager::BuildEffect(const EffectData& data, SceneObject* parent) {
    SceneObject& object = World::current().scene().Create(std::string(EffectTypeName(data.effectType)),
                                                          parent ? &parent->transform() : &transform());
    object.transform().SetLocalPosition(data.templateOffset);
    object.AddComponent<VisualEffect>(data.templateName);
    object.AddComponent<Effect>(data);
    return object;
}

Effect* EffectManager::CreateEffect(SceneObject* parent, EffectType effectType, bool attach, float duration) {
    EffectData* data = GetEffectData(effectType);
    if (!data) {
        Log::Error("Effect is null : " + std::string(EffectTypeName(effectType)));
        return nullptr;
    }
    // A positive duration is written into the catalogue entry itself, so it also holds for later
    // calls that pass 0.
    if (duration > 0)
        data->duration = duration;
    SceneObject* object = m_effectDictionary.Acquire(
        static_cast<int>(effectType), [&]() -> SceneObject& { return BuildEffect(*data, parent); });
    Effect* effect = object->GetComponent<Effect>();
    // Without a parent there is no place to show the effect, so it goes straight back to the pool,
    // and the pointer returned is to an effect that is not playing.
    if (parent)
        effect->Play(*data, *parent, attach);
    else
        ReleaseEffect(effect);
    return effect;
}

void EffectManager::ReleaseEffect(Effect* effect) {
    if (!effect)
        return;
    // The timer must not outlive this play, or it could release the object in the middle of its
    // next one.
    effect->StopReleaseTimer();
    m_effectDictionary.Release(static_cast<int>(effect->EffectType()), effect->sceneObject(), &transform());
}

SceneObject* EffectManager::TakeProjectileObject(ProjectileType projectileType) {
    const ProjectileData* data = GetProjectileData(projectileType);
    if (!data) {
        Log::Error("Projectile is null : " + std::string(ProjectileTypeName(projectileType)));
        return nullptr;
    }
    return m_projectileDictionary.Acquire(static_cast<int>(projectileType), [&]() -> SceneObject& {
        SceneObject& object = World::current().scene().Create(std::string(ProjectileTypeName(projectileType)),
                                                              &transform(), false);
        object.AddComponent<VisualEffect>(data->templateName);
        return object;
    });
}

void EffectManager::ReleaseProjectileObject(SceneObject& projectile, ProjectileType projectileType) {
    m_projectileDictionary.Release(static_cast<int>(projectileType), projectile, &transform());
}

SequenceHandle EffectManager::StartReleaseTimer(Effect& effect, float seconds) {
    return StartSequence(ReleaseAfter(effect.sceneObject().id(), seconds));
}

}  // namespace kunai
