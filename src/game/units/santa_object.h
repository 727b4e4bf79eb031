#pragma once

#include "game/core/enums.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"

namespace kunai {

class AnimationPlayer;
struct StageRewardData;

// The bonus runner: wanders the field from one random point to the next, pausing 0 to 3 seconds in
// between. It neither fights nor can be hurt; touch input finds it by its collider on layer "Santa".
class SantaObject : public Behaviour {
  public:
    static constexpr const char* kPrefab = "Prefab/Santa";
    static constexpr const char* kLayer = "Santa";

    void Initialize(Vector3 pos, float dir);
    void SetState(CharacterState characterState);
    void MoveAtPosition(Vector3 pos);
    void SetPosition(Vector3 pos);
    bool DistanceCheck(Vector3 targetPosition, float range) const;
    void ResetSequences();

    Vector3 CurrentPosition() const { return m_currentPosition; }
    CharacterState CurrentState() const { return m_currentState; }
    AnimationPlayer* animator() const { return m_animator; }

    float moveSpeed = 3.0f;

  private:
    Sequence Move(Vector3 pos);
    Sequence WaitThenMove(float waitTime);

    AnimationPlayer* m_animator = nullptr;
    Vector3 m_currentPosition;
    SequenceHandle m_moveSequence;
    SequenceHandle m_waitSequence;
    SequenceHandle m_removeSequence;
    const StageRewardData* stageRewardData = nullptr;
    CharacterState m_currentState = CharacterState::Idle;
};

}  // namespace kunai
