#pragma once

#include <functional>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {

// A callback into a component that outlives nothing: it calls the method while the component's object
// is alive and does nothing once it is gone. For handlers handed to platform services, which may hold
// them longer than the component lives.
template <class T, class... Args>
std::function<void(Args...)> WeakCall(T& component, void (T::*method)(Args...)) {
    return [object = component.sceneObject().id(), method](Args... args) {
        SceneObject* owner = World::current().scene().Find(object);
        if (T* target = owner ? owner->template GetComponent<T>() : nullptr)
            (target->*method)(args...);
    };
}

}  // namespace kunai
