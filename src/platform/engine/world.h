#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/engine/clock.h"
#include "platform/engine/event_queue.h"
#include "platform/engine/frame.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/model_library.h"
#include "platform/engine/physics.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/touch_input.h"
#include "platform/services/device.h"
#include "platform/store/preference_store.h"

namespace kunai {

class Component;

struct WorldOptions {
    std::uint64_t seed = 1;
    std::filesystem::path assetDir = "assets";
    // The device the game runs on; a ManualDevice when none is given.
    std::unique_ptr<Device> device;
    // The save's preference store; an in-memory one when none is given.
    std::unique_ptr<PreferenceStore> store;
    // Where the game's sounds go; silence when none is given.
    std::unique_ptr<AudioOutput> audio;
};

// Everything one running game owns: the scene, the clock, the sequences, chance, the device, the
// events the rules post for the views and the registry of manager instances. The singleton bases look
// their instance up in the current world, so each test that builds a World starts from nothing.
class World {
  public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current() {
        if (!s_current) [[unlikely]]
            NoWorld();
        return *s_current;
    }
    static World* currentOrNull() { return s_current; }

    Scene& scene() { return m_scene; }
    Scheduler& scheduler() { return m_scheduler; }
    Frame& frame() { return m_frame; }
    Clock& clock() { return m_clock; }
    Random& random() { return m_random; }
    Hud& hud() { return m_hud; }
    EventQueue& events() { return m_events; }
    TouchInput& touchInput() { return m_touchInput; }
    Device& device() { return *m_device; }
    ModelLibrary& models() { return m_models; }
    Physics& physics() { return m_physics; }
    PreferenceStore& store() { return *m_store; }
    AudioOutput& audio() { return *m_audio; }
    const std::filesystem::path& assetDir() const { return m_assetDir; }

    // The application begins to quit: every component's quit step runs, and no manager is created
    // from now on.
    void Quit();
    bool isQuitting() const { return m_quitting; }

    // One registration slot per singleton class, by the number SingletonSlotIndex gives the class.
    struct SingletonSlot {
        Component* instance = nullptr;
        bool canCreate = true;
    };
    SingletonSlot& singletonSlot(std::size_t index) {
        if (index < m_usedSlots.size() && m_usedSlots[index]) [[likely]]
            return *m_usedSlots[index];
        return FirstUseOfSlot(index);
    }
    // A number for one more singleton class, the same in every world of the program.
    static std::size_t NewSingletonSlotIndex();

  private:
    [[noreturn]] static void NoWorld();
    SingletonSlot& FirstUseOfSlot(std::size_t index);

    // The world being played: managers, waits and weak references reach it on every use.
    static inline World* s_current = nullptr;
    // First, so that it goes last: tweens held by scene objects leave it as the scene is torn down.
    Hud m_hud;
    // Before the scene: listeners leave it as their objects are torn down.
    EventQueue m_events;
    Scheduler m_scheduler;
    Scene m_scene;
    Clock m_clock;
    Frame m_frame{*this};
    Random m_random;
    TouchInput m_touchInput;
    std::unique_ptr<Device> m_device;
    std::unique_ptr<PreferenceStore> m_store;
    std::unique_ptr<AudioOutput> m_audio;
    std::filesystem::path m_assetDir;
    ModelLibrary m_models;
    Physics m_physics;
    // A deque, so that a slot stays where it is while later classes add theirs.
    std::deque<SingletonSlot> m_singletons;
    // The slots in use by number, so that a lookup reads one pointer instead of indexing the deque.
    std::vector<SingletonSlot*> m_usedSlots;
    World* m_previous = nullptr;
    bool m_quitting = false;
};

// The slot number of the singleton class `Tag`: a manager's instance() looks its slot up on every call,
// and a number is cheaper to look up than a type.
template <class Tag>
std::size_t SingletonSlotIndex() {
    static const std::size_t index = World::NewSingletonSlotIndex();
    return index;
}

}  // namespace kunai
