#include "platform/engine/frame.h"

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// Behaviours created during a phase join it in the next frame; the list may grow while we walk it.
template <class Step>
void ForEachActive(Scene& scene, Step step) {
    auto& behaviours = scene.behaviours();
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour->sceneObject().activeInHierarchy())
            step(*behaviour);
    }
}

}  // namespace

void Frame::Tick(float scaledDelta, float realDelta) {
    Clock& clock = m_world.clock();
    clock.deltaTime = scaledDelta;
    clock.realDeltaTime = realDelta;
    clock.gameTime += scaledDelta;
    clock.realTime += realDelta;
    ++clock.frameCount;

    Scene& scene = m_world.scene();
    ForEachActive(scene, [](Behaviour& b) { b.FrameBegin(); });
    // HUD clips and tweens advance before the sequences resume, so a sequence that waited a clip's
    // length finds the clip finished.
    m_world.hud().Tick(scaledDelta, realDelta);
    m_world.scheduler().Advance(clock.gameTime, clock.realTime);
    ForEachActive(scene, [](Behaviour& b) {
        if (b.m_started)
            return;
        b.m_started = true;
        b.Start();
    });
    m_world.physics().Step(scaledDelta);
    ForEachActive(scene, [](Behaviour& b) {
        if (b.m_started)
            b.Update();
    });
    m_world.events().Drain();
    ForEachActive(scene, [](Behaviour& b) {
        if (b.m_started)
            b.LateUpdate();
    });
    // A hire the hire gauge makes in its late update shows its count in this frame too.
    m_world.events().Drain();
    scene.CollectDestroyed();
}

}  // namespace kunai
