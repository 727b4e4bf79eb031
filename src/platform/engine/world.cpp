/*
 * Assembles one running game, with a manual device, an in-memory store and silent audio where the
 * options give none, and makes it the current world. The constructor remembers the world that was
 * current and the destructor puts it back, so nested worlds must be destroyed in the reverse order
 * of their construction.
 */
#include "platform/engine/world.h"

#include <atomic>
#include <cstdlib>

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/store/memory_preference_store.h"

namespace kunai {

World::World(WorldOptions options)
    : m_random(options.seed),
      m_device(options.device ? std::move(options.device) : std::make_unique<ManualDevice>()),
      m_store(options.store ? std::move(options.store) : std::make_unique<MemoryPreferenceStore>()),
      m_audio(options.audio ? std::move(options.audio) : std::make_unique<SilentAudio>()),
      m_assetDir(std::move(options.assetDir)),
      m_previous(s_current) {
    s_current = this;
    m_scene.SetHiddenListener([this](ObjectId id) { m_scheduler.StopAllOwnedBy(id); });
}

World::~World() {
    // Sequences end before their owners' destruction steps run, as when the scene unloads.
    m_scheduler.StopAll();
    m_scene.DestroyAll();
    m_scene.CollectDestroyed();
    // Destruction steps may have started sequences that the first call could not see.
    m_scheduler.StopAll();
    // What the teardown stamped (and anything set since the last flush) reaches the disk on a normal quit.
    if (!m_store->Flush())
        Log::Error(DescribeSaveProblem(m_store->problem()) +
                   ": the changes since the last save end with the game");
    // Restored last, because the teardown steps above may still reach this world through
    // World::current().
    s_current = m_previous;
}

void World::NoWorld() {
    Log::Error("no world: the engine was used before a World was built");
    std::abort();
}

void World::Quit() {
    if (m_quitting)
        return;
    // Set before the quit steps run, so that a step which calls Quit again returns at once.
    m_quitting = true;
    for (SceneObject* object : m_scene.LiveObjects())
        for (const auto& component : object->components())
            component->OnApplicationQuit();
}

World::SingletonSlot& World::FirstUseOfSlot(std::size_t index) {
    if (index >= m_singletons.size())
        m_singletons.resize(index + 1);
    SingletonSlot& slot = m_singletons[index];
    if (m_quitting)
        slot.canCreate = false;
    if (index >= m_usedSlots.size())
        m_usedSlots.resize(index + 1, nullptr);
    // Growing the deque at its end leaves existing slots in place, so the pointer stays valid for
    // the world's lifetime.
    m_usedSlots[index] = &slot;
    return slot;
}

std::size_t World::NewSingletonSlotIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace kunai
