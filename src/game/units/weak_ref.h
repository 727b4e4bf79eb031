#pragma once

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {

// A weak reference to a component (a unit, an effect): the id of its scene object plus the component. Scene
// ids are never reused, so once the object has been destroyed the reference reads as none.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* unit) : m_unit(unit), m_id(unit ? unit->sceneObject().id() : 0) {}

    T* Get() const {
        if (!m_unit || !World::current().scene().Find(m_id))
            return nullptr;
        return m_unit;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }

  private:
    T* m_unit = nullptr;
    ObjectId m_id = 0;
};

}  // namespace kunai
