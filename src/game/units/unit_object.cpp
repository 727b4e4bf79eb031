/*
 * Gives a unit its collider, made once, and its animated model, rebuilt at each Initialize. A
 * change of state then reaches both: it sets whether the collider is a trigger, plays the state's
 * clip and eases the radius. Initialize has to come first, since SetStateMotion uses the collider
 * unchecked, whereas a missing model only leaves the clip calls without effect.
 */
#include "game/units/unit_object.h"

#include <algorithm>

#include "game/core/tables/unit_data.h"
#include "game/units/animator_controller.h"
#include "game/units/animator_event_receiver.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/collider.h"
#include "platform/engine/log.h"

namespace kunai {
namespace {

constexpr float kRadiusTolerance = 1e-4f;

}  // namespace

void UnitObject::Initialize(int id, const kunai::ObjectData& objectData, Vector3 pos, float dir,
                            bool isMerge) {
    CopyRow(id, objectData);
    if (!m_collider)
        m_collider = &sceneObject().AddComponent<Collider>(ColliderShape::Capsule(0.4f, 2.0f, {0, 1, 0}));
    SetPosition(pos);
    // A model already there means the unit is being initialized again: the old model goes and the
    // unit keeps its facing, so `dir` counts only without one. The pointers are cleared because
    // they led into the destroyed model and SetUpModel may fail to load a new one.
    if (m_model) {
        World::current().scene().Destroy(*m_model);
        m_model = nullptr;
        m_animator = nullptr;
        m_animatorController = nullptr;
    } else {
        transform().SetLocalEulerAngles({0, dir, 0});
    }
    SetUpModel(objectData);
    SetState(CharacterState::Idle);
    if (isMerge)
        SetSkills();
}

void UnitObject::SetUpModel(const kunai::ObjectData& objectData) {
    auto definition = World::current().models().Load(objectData.Prefab);
    if (!definition)
        return;
    m_model = &World::current().scene().Create(objectData.Prefab, &transform());
    m_animator = &m_model->AddComponent<AnimationPlayer>(definition);
    m_animatorController = AnimatorController::AttachTo(*m_model, *definition);
    m_model->AddComponent<Animator_Event_Receiver>().SetParent(this);
}

void UnitObject::PlayClip(std::string_view clipName) {
    if (m_animator)
        m_animator->Play(clipName);
}

SceneObject* UnitObject::SkillEffectObject() const {
    return m_animatorController ? m_animatorController->SkillEffect() : nullptr;
}

EffectTime UnitObject::SkillEffectTime() const {
    return m_animatorController ? m_animatorController->EffectTime() : EffectTime::Once;
}

float UnitObject::SkillEffectActiveOnTime() const {
    return m_animatorController ? m_animatorController->SkillEffetActiveOnTime() : 0;
}

float UnitObject::ClipLength(std::string_view clipName) const {
    return m_animator ? m_animator->ClipLength(clipName) : -1.0f;
}

void UnitObject::SetStateMotion(CharacterState characterState) {
    m_chState = characterState;
    // An earlier easing still running would pull the radius toward the previous state's size.
    m_colliderSizeSequence.Stop();
    switch (characterState) {
        case CharacterState::Idle:
        case CharacterState::Walk:
        case CharacterState::Attack:
        case CharacterState::Skill:
            m_collider->SetTrigger(false);
            break;
        case CharacterState::Die:
        case CharacterState::Fly:
        case CharacterState::Merge:
            m_collider->SetTrigger(true);
            break;
        // Other states leave the trigger flag as it was, and the second switch likewise leaves the
        // clip.
        default:
            break;
    }
    switch (characterState) {
        case CharacterState::Idle:
            PlayClip("Idle");
            break;
        case CharacterState::Walk:
        case CharacterState::Merge:
            PlayClip(!m_ninja && m_animatorController ? m_animatorController->Walk() : "Dash");
            break;
        case CharacterState::Attack:
            if (m_ninja)
                PlayClip(m_objectData->AttackName);
            else
                PlayClip(m_animatorController ? m_animatorController->Attack() : "Attack");
            break;
        case CharacterState::Fly:
            // The second call replaces the first at once, unless the model lacks "Fly Defend": a
            // missing clip changes nothing, so "Fly Idle" then goes on playing.
            PlayClip("Fly Idle");
            PlayClip("Fly Defend");
            break;
        case CharacterState::Skill:
            PlayClip(m_animatorController ? m_animatorController->Skill() : "Attack");
            break;
        default:
            break;
    }
    // Most states ease the collider to the size it already has: that first step is taken here, and a
    // sequence is started only for the frames still to come.
    const bool grow = m_chState == CharacterState::Idle || m_chState == CharacterState::Attack;
    m_colliderSizeSequence = {};
    // An inactive object skips the immediate step, so its whole easing is left to the sequence.
    if (!sceneObject().activeInHierarchy() || !EaseColliderStep(grow))
        m_colliderSizeSequence = StartSequence(EaseColliderSize(grow));
}

bool UnitObject::EaseColliderStep(bool grow) {
    const float goal = grow ? 0.4f : 0.2f;
    const float rate = grow ? 10.0f : 20.0f;
    const float radius = m_collider->radius();
    // The easing only approaches its goal, so it stops a hair short rather than never.
    if (grow ? radius >= goal - kRadiusTolerance : radius <= goal + kRadiusTolerance) {
        m_collider->SetRadius(goal);
        return true;
    }
    // Each step closes a share of the remaining gap. Shrinking from 0.4 with frames of 0.025 s,
    // the share is 0.5, so the radius goes to 0.3, then 0.25. The cap at 1 keeps a long frame from
    // overshooting the goal.
    m_collider->SetRadius(radius + (goal - radius) * std::min(1.0f, FrameTime() * rate));
    return false;
}

Sequence UnitObject::EaseColliderSize(bool grow) {
    do
        co_await NextFrame();
    while (!EaseColliderStep(grow));
}

}  // namespace kunai
