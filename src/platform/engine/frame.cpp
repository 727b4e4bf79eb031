#include "platform/engine/frame.h"

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// Behaviours created during a phase join it in the next frame; the list may grow while we walk it.
template <class Step>
void ForEachActive(Scene& scene, BehaviourList list, Step step) {
    auto& behaviours = scene.behaviours(list);
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour && behaviour->ownerActive())
            step(*behaviour);
    }
}

}  // namespace

void Frame::RunStep(Scene& scene, BehaviourList list, void (Behaviour::*step)(), bool startedOnly) {
    ForEachActive(scene, list, [&](Behaviour& b) {
        if (startedOnly && !b.m_started)
            return;
        (b.*step)();
        // A step the behaviour does not take leaves its list at its first call.
        if (b.m_stepsDone & Behaviour::StepBit(list))
            scene.LeaveList(b, list);
    });
}

void Frame::Tick(float scaledDelta, float realDelta) {
    Clock& clock = m_world.clock();
    clock.deltaTime = scaledDelta;
    clock.realDeltaTime = realDelta;
    clock.gameTime += scaledDelta;
    clock.realTime += realDelta;
    ++clock.frameCount;

    Scene& scene = m_world.scene();
    RunStep(scene, BehaviourList::FrameBegin, &Behaviour::FrameBegin, false);
    // HUD clips and tweens advance before the sequences resume, so a sequence that waited a clip's
    // length finds the clip finished.
    m_world.hud().Tick(scaledDelta, realDelta);
    m_world.scheduler().Advance(clock.gameTime, clock.realTime);
    ForEachActive(scene, BehaviourList::Unstarted, [&scene](Behaviour& b) {
        b.m_started = true;
        scene.LeaveList(b, BehaviourList::Unstarted);
        b.Start();
    });
    m_world.physics().Step(scaledDelta);
    RunStep(scene, BehaviourList::Update, &Behaviour::Update, true);
    m_world.events().Drain();
    RunStep(scene, BehaviourList::LateUpdate, &Behaviour::LateUpdate, true);
    // A hire the hire gauge makes in its late update shows its count in this frame too.
    m_world.events().Drain();
    scene.CollectDestroyed();
}

}  // namespace kunai
