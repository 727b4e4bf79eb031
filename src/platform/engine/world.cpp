#include "platform/engine/world.h"

#include <cstdlib>

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/store/memory_preference_store.h"

namespace kunai {
namespace {

World* g_current = nullptr;

}  // namespace

World::World(WorldOptions options)
    : m_random(options.seed),
      m_device(options.device ? std::move(options.device) : std::make_unique<ManualDevice>()),
      m_store(options.store ? std::move(options.store) : std::make_unique<MemoryPreferenceStore>()),
      m_audio(options.audio ? std::move(options.audio) : std::make_unique<SilentAudio>()),
      m_assetDir(std::move(options.assetDir)),
      m_previous(g_current) {
    g_current = this;
    m_scene.SetHiddenListener([this](ObjectId id) { m_scheduler.StopAllOwnedBy(id); });
}

World::~World() {
    // Sequences end before their owners' destruction steps run, as when the scene unloads.
    m_scheduler.StopAll();
    m_scene.DestroyAll();
    m_scene.CollectDestroyed();
    m_scheduler.StopAll();
    // What the teardown stamped (and anything set since the last flush) reaches the disk on a normal quit.
    if (!m_store->Flush())
        Log::Error(DescribeSaveProblem(m_store->problem()) +
                   ": the changes since the last save end with the game");
    g_current = m_previous;
}

World& World::current() {
    if (!g_current) {
        Log::Error("no world: the engine was used before a World was built");
        std::abort();
    }
    return *g_current;
}

World* World::currentOrNull() {
    return g_current;
}

void World::Quit() {
    if (m_quitting)
        return;
    m_quitting = true;
    for (SceneObject* object : m_scene.LiveObjects())
        for (const auto& component : object->components())
            component->OnApplicationQuit();
}

World::SingletonSlot& World::singletonSlot(std::type_index type) {
    auto [it, inserted] = m_singletons.try_emplace(type);
    if (inserted && m_quitting)
        it->second.canCreate = false;
    return it->second;
}

}  // namespace kunai
