/*
 * Receives the clip events of the animation player on its own object and either passes them to the
 * parent listener or, in info mode, restarts the attack clip after a delay.
 */
#include "game/units/animator_event_receiver.h"

#include "platform/engine/animation_player.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace kunai {

void Animator_Event_Receiver::OnCreate() {
    if (auto* player = sceneObject().GetComponent<AnimationPlayer>())
        player->SetEventListener(this);
}

void Animator_Event_Receiver::OnDestroyed() {
    // Takes back the pointer given in OnCreate, so the player does not keep calling a receiver
    // that is gone.
    if (auto* player = sceneObject().GetComponent<AnimationPlayer>())
        player->SetEventListener(nullptr);
}

void Animator_Event_Receiver::Event(std::string_view eventName) {
    if (_isInfo) {
        // Every event of the clip would queue its own replay and the replays would pile up: one waits.
        if (!m_replaySequence.IsRunning())
            m_replaySequence = StartSequence(ReplayAttack());
        return;
    }
    // An unknown name is logged and dropped; a known one is ignored without a message while no
    // parent is set.
    const std::optional<AnimatorEvent> animatorEvent = ParseAnimatorEvent(eventName);
    if (!animatorEvent) {
        Log::Error("Animator event not found : " + std::string(eventName));
        return;
    }
    if (m_parent)
        m_parent->OnAnimatorEvent(*animatorEvent);
}

Sequence Animator_Event_Receiver::ReplayAttack() {
    co_await WaitGame(2.0);
    if (auto* player = sceneObject().GetComponent<AnimationPlayer>())
        player->Play(_attackName);
}

}  // namespace kunai
