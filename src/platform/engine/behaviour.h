#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/sequence.h"

namespace kunai {

// The lists the scene keeps of its behaviours, each in creation order: the ones not started yet, and
// one per frame step.
enum class BehaviourList : std::uint8_t { Unstarted, FrameBegin, Update, LateUpdate };
inline constexpr std::size_t kBehaviourListCount = 4;

// A component that takes part in the frame loop and owns timed sequences. Per-frame steps run only
// while the owner is active; every sequence it starts ends when the owner is hidden or destroyed.
class Behaviour : public Component {
  public:
    // Runs before the first update after creation.
    virtual void Start() {}
    // The frame steps do nothing unless overridden. The first call of one that is not overridden takes
    // the behaviour out of that step's list, so a frame visits only the behaviours that take the step.
    // The very first step of a frame, before any sequence resumes (the game clock).
    virtual void FrameBegin() { m_stepsDone |= StepBit(BehaviourList::FrameBegin); }
    virtual void Update() { m_stepsDone |= StepBit(BehaviourList::Update); }
    virtual void LateUpdate() { m_stepsDone |= StepBit(BehaviourList::LateUpdate); }

    SequenceHandle StartSequence(Sequence sequence);
    // Makes the call after this many seconds of game time, as a sequence of that one wait would.
    SequenceHandle CallAfter(double gameSeconds, DelayedCall call);

    // The owner's activeInHierarchy, kept here by the owner: the frame loop asks it of every behaviour
    // in its lists each step, most of them on hidden objects, without reading the owner.
    bool ownerActive() const { return m_ownerActive; }

  private:
    friend class Frame;
    friend class Scene;
    friend class SceneObject;
    static constexpr std::uint8_t StepBit(BehaviourList list) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(list));
    }
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    bool m_started = false;
    bool m_ownerActive = false;
    // The lists whose step this behaviour does not take.
    std::uint8_t m_stepsDone = 0;
    // Where the behaviour sits in each of the scene's lists; kNoSlot once it has left one.
    std::array<std::size_t, kBehaviourListCount> m_slots{kNoSlot, kNoSlot, kNoSlot, kNoSlot};
};

}  // namespace kunai
