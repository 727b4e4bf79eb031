/*
 * Runs a wanderer as a loop of two states: Idle waits a random time, then picks a reachable point
 * and walks there, and arriving sets Idle again. SetState stops the wait and the walk at each
 * change, so the two do not run side by side. Initialize starts the loop with its last call.
 */
#include "game/units/santa_object.h"

#include "game/core/data_manager.h"
#include "game/units/facing.h"
#include "game/units/unit_manager.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/collider.h"

namespace kunai {

void SantaObject::Initialize(Vector3 pos, float dir) {
    stageRewardData = DataManager::instance()->GetStageRewardData(0);
    sceneObject().SetLayer(kLayer);
    sceneObject().AddComponent<Collider>(ColliderShape::Capsule(0.5f, 2.0f, {0, 1, 0}));
    // Without a model the animator stays null: Santa still wanders, but no clip is played.
    if (auto definition = World::current().models().Load(kPrefab)) {
        SceneObject& model = World::current().scene().Create(kPrefab, &transform());
        m_animator = &model.AddComponent<AnimationPlayer>(definition);
    }
    SetPosition(pos);
    transform().SetLocalEulerAngles({0, dir, 0});
    SetState(CharacterState::Idle);
}

void SantaObject::SetState(CharacterState characterState) {
    // Stopped before the switch, so a wait left from Idle cannot start a walk after Die, which
    // starts no sequence itself.
    m_moveSequence.Stop();
    m_waitSequence.Stop();
    m_currentState = characterState;
    const char* clip = nullptr;
    switch (characterState) {
        case CharacterState::Idle:
            m_waitSequence = StartSequence(WaitThenMove(World::current().random().Range(0.0f, 3.0f)));
            clip = "Idle";
            break;
        case CharacterState::Walk:
            clip = "Dash";
            break;
        case CharacterState::Die:
            clip = "Stunned";
            break;
        default:
            break;
    }
    if (clip && m_animator)
        m_animator->Play(clip);
}

// The state is set first because SetState stops m_moveSequence: a walk started before it would end
// at once.
void SantaObject::MoveAtPosition(Vector3 pos) {
    SetState(CharacterState::Walk);
    m_moveSequence = StartSequence(Move(pos));
}

void SantaObject::SetPosition(Vector3 pos) {
    m_currentPosition = pos;
    transform().SetPosition(pos);
}

bool SantaObject::DistanceCheck(Vector3 targetPosition, float range) const {
    return Vector3::Distance(m_currentPosition, targetPosition) <= range;
}

void SantaObject::ResetSequences() {
    m_moveSequence.Stop();
    m_waitSequence.Stop();
    m_removeSequence.Stop();
}

Sequence SantaObject::WaitThenMove(float waitTime) {
    co_await WaitGame(waitTime);
    MoveAtPosition(UnitManager::instance()->GetRandomPositionInReach(m_currentPosition));
}

Sequence SantaObject::Move(Vector3 pos) {
    for (;;) {
        co_await NextFrame();
        // At speed 3 a frame of 0.02 seconds covers 0.06 units, and MoveTowards does not
        // overshoot.
        SetPosition(
            Vector3::MoveTowards(m_currentPosition, pos, moveSpeed * World::current().clock().deltaTime));
        FaceToward(transform(), m_currentPosition, pos);
        // Half a unit short counts as arrived; setting Idle draws the next wait.
        if (DistanceCheck(pos, 0.5f)) {
            SetState(CharacterState::Idle);
            co_return;
        }
    }
}

}  // namespace kunai
