#pragma once

#include "platform/engine/component.h"
#include "platform/engine/sequence.h"

namespace kunai {

// A component that takes part in the frame loop and owns timed sequences. Per-frame steps run only
// while the owner is active; every sequence it starts ends when the owner is hidden or destroyed.
class Behaviour : public Component {
  public:
    // Runs before the first update after creation.
    virtual void Start() {}
    // The very first step of a frame, before any sequence resumes (the game clock).
    virtual void FrameBegin() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    SequenceHandle StartSequence(Sequence sequence);

  private:
    friend class Frame;
    bool m_started = false;
};

}  // namespace kunai
