/*
 * Serves each request from two queues of ids per kind, going first to the released ones, then to
 * `build` while fewer than the limit are out, and last to the oldest one still out. Ids are looked
 * up in the current world's scene at each use.
 */
#include "platform/engine/instance_pool.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace kunai {

SceneObject* InstancePool::TakeLive(std::deque<ObjectId>& queue) {
    while (!queue.empty()) {
        const ObjectId id = queue.front();
        queue.pop_front();
        if (SceneObject* object = World::current().scene().Find(id))
            return object;
    }
    return nullptr;
}

void InstancePool::Prune(std::deque<ObjectId>& queue) {
    const Scene& scene = World::current().scene();
    std::erase_if(queue, [&scene](ObjectId id) { return !scene.Find(id); });
}

SceneObject* InstancePool::Acquire(int kind, const std::function<SceneObject&()>& build) {
    Kind& pool = m_kinds[kind];
    SceneObject* instance = TakeLive(pool.released);
    if (!instance) {
        // Dead ids must go before the size is compared, or they would use up the limit. As the
        // limit is at least 1, a full queue then holds a live id for TakeLive to find.
        Prune(pool.out);
        instance = pool.out.size() < m_limit ? &build() : TakeLive(pool.out);
    }
    // A reused instance was popped from the front, so it rejoins here as the newest.
    pool.out.push_back(instance->id());
    return instance;
}

void InstancePool::Release(int kind, SceneObject& instance, Transform* home) {
    Kind& pool = m_kinds[kind];
    if (std::find(pool.released.begin(), pool.released.end(), instance.id()) != pool.released.end())
        return;
    std::erase(pool.out, instance.id());
    pool.released.push_back(instance.id());
    instance.SetActive(false);
    instance.transform().SetParent(home);
}

}  // namespace kunai
