#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/type_name.h"
#include "platform/engine/world.h"

namespace kunai {
namespace singleton_detail {

// The lookup both scene singletons share: the registered instance, else one found in the scene (which
// `adopt` registers), else a new object named after the class while creation is allowed.
template <class T, class SlotOf, class Adopt>
T* LookUp(SlotOf slotOf, const char* kind, Adopt adopt) {
    World::SingletonSlot& slot = slotOf();
    if (slot.instance)
        return static_cast<T*>(slot.instance);
    if (T* found = World::current().scene().template FindComponent<T>()) {
        adopt(*found);
        return found;
    }
    if (slot.canCreate)
        World::current().scene().Create(ClassName<T>()).template AddComponent<T>();
    if (!slotOf().instance) {
        Log::Error(std::string(kind) + " Instance Init ERROR - " + ClassName<T>());
        return nullptr;
    }
    return static_cast<T*>(slotOf().instance);
}

// Makes `self` the class's instance unless another one holds the slot, in which case `self`'s object
// is destroyed: a second instance never lives on beside the first. True when `self` is the instance.
inline bool Claim(World::SingletonSlot& slot, Behaviour& self) {
    if (slot.instance) {
        if (slot.instance != &self)
            World::current().scene().Destroy(self.sceneObject());
        return false;
    }
    slot.instance = &self;
    return true;
}

}  // namespace singleton_detail

// Base of every manager that lives in the game scene: one live instance per class, found through the
// class. A lookup finds the registered instance, else one in the scene, else creates one while the
// application is not quitting. A second instance destroys its own object when it is created.
template <class T>
class ManagerSingleton : public Behaviour {
  public:
    static T* instance() {
        // Rules ask for their managers many times a frame: the registered instance is read inline.
        if (Component* registered = Slot().instance) [[likely]]
            return static_cast<T*>(registered);
        return singleton_detail::LookUp<T>(&Slot, "ManagerSingleton", [](T& found) {
            Slot().instance = &found;
            found.Init();
        });
    }
    static bool IsInstance() { return Slot().instance != nullptr; }

    virtual void Init() { singleton_detail::Claim(Slot(), *this); }
    // Loads what the manager needs and reports completion by calling `done` exactly once.
    virtual void Load(std::function<void()> done) { done(); }

    void OnCreate() override { Init(); }
    void OnDestroyed() override {
        World::SingletonSlot& slot = Slot();
        if (slot.instance == this)
            slot.instance = nullptr;
    }
    void OnApplicationQuit() override {
        World::SingletonSlot& slot = Slot();
        slot.canCreate = false;
        slot.instance = nullptr;
    }

  private:
    static World::SingletonSlot& Slot() {
        return World::current().singletonSlot(SingletonSlotIndex<ManagerSingleton<T>>());
    }
};

// A singleton that survives scene changes; registering marks its (root) object to survive and calls
// OnInit once. Quitting stops creation but keeps the instance.
template <class T>
class Immortal : public Behaviour {
  public:
    static T* instance() {
        if (Component* registered = Slot().instance) [[likely]]
            return static_cast<T*>(registered);
        return singleton_detail::LookUp<T>(&Slot, "Immortal", [](T& found) { found.Register(); });
    }
    static bool IsInstance() { return Slot().instance != nullptr; }

    virtual void OnInit() {}

    void OnCreate() override { Register(); }
    void OnDestroyed() override {
        World::SingletonSlot& slot = Slot();
        if (slot.instance == this)
            slot.instance = nullptr;
    }
    void OnApplicationQuit() override { Slot().canCreate = false; }

  private:
    void Register() {
        if (!singleton_detail::Claim(Slot(), *this))
            return;
        if (!this->transform().parent())
            this->sceneObject().MarkSurvivesSceneChange();
        OnInit();
    }
    static World::SingletonSlot& Slot() {
        return World::current().singletonSlot(SingletonSlotIndex<Immortal<T>>());
    }
};

}  // namespace kunai
