#pragma once

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {

// A weak reference to a platform service that lives as a component on a scene object: it reads as none
// once that object is gone, so a game client never calls into a destroyed service.
template <class Service>
class ServiceRef {
  public:
    ServiceRef() = default;

    // The first live object of the current world's scene that carries the service, or none.
    static ServiceRef Find() {
        ServiceRef found;
        for (SceneObject* object : World::current().scene().LiveObjects()) {
            if (object->GetComponent<Service>()) {
                found.m_object = object->id();
                break;
            }
        }
        return found;
    }

    Service* get() const {
        SceneObject* object = m_object ? World::current().scene().Find(m_object) : nullptr;
        return object ? object->GetComponent<Service>() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

  private:
    ObjectId m_object = 0;
};

}  // namespace kunai
