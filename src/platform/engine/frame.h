#pragma once

namespace kunai {

class World;

// One tick of the game: the clock, the HUD's clips and tweens, the sequences that are due, the
// per-frame updates, then the late updates (gauges and markers that follow units), then the release
// of destroyed objects.
class Frame {
  public:
    explicit Frame(World& world) : m_world(world) {}
    void Tick(float scaledDelta, float realDelta);

  private:
    World& m_world;
};

}  // namespace kunai
