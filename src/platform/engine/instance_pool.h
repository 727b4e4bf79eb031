#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>

#include "platform/engine/scene_object.h"

namespace kunai {

// Reusable scene objects (effects, projectiles) kept per kind. Released instances are handed out again
// oldest first; a kind with `limit` instances out and none released hands out its oldest instance still
// out instead of building another, so a flood of hits cannot grow the scene without bound. Instances
// are held by id: one destroyed with the object it was attached to simply drops out of the pool.
class InstancePool {
  public:
    explicit InstancePool(std::size_t limit) : m_limit(limit > 0 ? limit : 1) {}

    // The instance to use next for `kind`; `build` makes a new one when the pool may grow.
    SceneObject* Acquire(int kind, const std::function<SceneObject&()>& build);
    // Hides the instance and parks it under `home`, last in its kind's queue. An instance already
    // released is left where it is, so it can never be handed out twice.
    void Release(int kind, SceneObject& instance, Transform* home);

  private:
    struct Kind {
        std::deque<ObjectId> released;  // oldest release first
        std::deque<ObjectId> out;       // oldest hand-out first
    };
    static SceneObject* TakeLive(std::deque<ObjectId>& queue);
    static void Prune(std::deque<ObjectId>& queue);

    std::size_t m_limit;
    std::map<int, Kind> m_kinds;
};

}  // namespace kunai
