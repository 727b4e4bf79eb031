#pragma once

#include "game/units/ai.h"
#include "game/units/animator_event_listener.h"

namespace kunai {

class AnimationPlayer;
class AnimatorController;
class Collider;

// A unit with its visual: the animated model loaded from the row's asset path, the mapping of states
// to clips, and the bridge that turns the clips' named events into AnimatorReceive calls.
class UnitObject : public AI, public AnimatorEventListener {
  public:
    void OnAnimatorEvent(AnimatorEvent animatorEvent) override { AnimatorReceive(animatorEvent); }
    virtual void Initialize(int id, const kunai::ObjectData& objectData, Vector3 pos, float dir,
                            bool isMerge);
    void SetStateMotion(CharacterState characterState) override;

    AnimationPlayer* animator() const { return m_animator; }
    SceneObject* model() const { return m_model; }
    CharacterState chState() const { return m_chState; }
    Collider* collider() const { return m_collider; }
    // Plays a clip of the model; nothing without a model.
    void PlayClip(std::string_view clipName);
    // The length of the model's first clip with that name, or a negative value without one.
    float ClipLength(std::string_view clipName) const;
    // The boss skill's object of the model and its timing; none when the model has no settings.
    SceneObject* SkillEffectObject() const;
    EffectTime SkillEffectTime() const;
    float SkillEffectActiveOnTime() const;

  protected:
    AnimationPlayer* m_animator = nullptr;
    AnimatorController* m_animatorController = nullptr;
    SceneObject* m_model = nullptr;
    Collider* m_collider = nullptr;
    CharacterState m_chState = CharacterState::Idle;

  private:
    void SetUpModel(const kunai::ObjectData& objectData);
    // Eases the collider's radius toward the size of the state last set: one step a frame, true from
    // the step that reaches it; the sequence takes the steps after the first.
    bool EaseColliderStep(bool grow);
    Sequence EaseColliderSize(bool grow);

    SequenceHandle m_colliderSizeSequence;
};

}  // namespace kunai
