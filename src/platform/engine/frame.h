#pragma once

#include "platform/engine/behaviour.h"

namespace kunai {

class Scene;
class World;

// One tick of the game, in this order: the clock and the frame-begin steps, the HUD's clips and tweens,
// the sequences that are due, the start steps of new behaviours, the physics step (falling bodies,
// trigger contacts), the per-frame updates (animation players raise their clip events here), the drain
// of the events the rules posted (so that what they show is placed in this frame), the late updates
// (gauges and markers that follow units), a second drain for what the late updates set off, then the
// release of destroyed objects.
class Frame {
  public:
    explicit Frame(World& world) : m_world(world) {}
    void Tick(float scaledDelta, float realDelta);

  private:
    static void RunStep(Scene& scene, BehaviourList list, void (Behaviour::*step)(), bool startedOnly);

    World& m_world;
};

}  // namespace kunai
