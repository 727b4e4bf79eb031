#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "platform/engine/raycast_hit.h"
#include "platform/engine/slot_list.h"
#include "platform/engine/vector3.h"

namespace kunai {

class Collider;
class FallingBody;

// The world's colliders and falling bodies. Each frame's step first moves the falling bodies (in short
// sub-steps, so a fast body does not jump over a thin collider), then reports the colliders that have
// begun to overlap a trigger volume. Colliders on hidden objects take part in nothing.
class Physics {
  public:
    Physics() = default;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void Step(float deltaTime);

    // The nearest collider on `layer` that the ray enters within `maxDistance`; `direction` need not be
    // of unit length. Triggers count: a ninja that is down still answers a tap.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      std::string_view layer) const;

    std::uint64_t Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(FallingBody& body);
    void Remove(FallingBody& body);

  private:
    struct PairHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
            return std::hash<std::uint64_t>{}(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };
    using PairSet = std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, PairHash>;

    void MoveBody(FallingBody& body, float deltaTime);
    // Reports each collider now overlapping the trigger that did not overlap it in the last step.
    void TouchTrigger(Collider& trigger);
    Collider* SolidContact(const Collider& moving) const;

    SlotList<Collider> m_colliders;  // registration order; removed ones are null until compacted
    SlotList<FallingBody> m_bodies;
    std::uint64_t m_nextSerial = 1;
    PairSet m_touching;  // (trigger, other) pairs overlapping at the end of the last step
    PairSet m_touchingNow;
};

}  // namespace kunai
