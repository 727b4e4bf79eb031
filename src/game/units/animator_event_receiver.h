#pragma once

#include <string>
#include <string_view>

#include "game/units/animator_event_listener.h"
#include "platform/engine/animation_event_listener.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/sequence.h"

namespace kunai {

// Sits on a model object and turns the named events of its clips into animator events for the unit on
// the model's parent. On a popup's preview model it instead replays the attack clip two seconds after an
// event, so the preview keeps attacking.
class Animator_Event_Receiver : public Behaviour, public AnimationEventListener {
  public:
    bool IsInfo() const { return _isInfo; }
    void SetInfo(bool isInfo) { _isInfo = isInfo; }
    const std::string& AttackName() const { return _attackName; }
    void SetAttackName(std::string attackName) { _attackName = std::move(attackName); }
    void SetParent(AnimatorEventListener* parent) { m_parent = parent; }

    // Called by the model's clips with an event's name.
    void Event(std::string_view eventName);
    void OnAnimationEvent(std::string_view eventName) override { Event(eventName); }

    void OnCreate() override;
    void OnDestroyed() override;

  private:
    Sequence ReplayAttack();

    bool _isInfo = false;
    std::string _attackName = "Attack";
    AnimatorEventListener* m_parent = nullptr;
    SequenceHandle m_replaySequence;
};

}  // namespace kunai
