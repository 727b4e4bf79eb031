#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/scene_object.h"

namespace kunai {

class Behaviour;

// Owns every scene object. Destroying an object takes effect at once (hidden, destruction steps run,
// no longer found); its memory is released at the end of the frame so that callers up the stack keep
// valid pointers.
class Scene {
  public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& Create(std::string name, Transform* parent = nullptr, bool active = true);
    void Destroy(SceneObject& object);
    // Reads a weak reference: none once the object is destroyed.
    SceneObject* Find(ObjectId id) const;
    SceneObject* FindByName(const std::string& name) const;
    // The objects not destroyed, in creation order.
    std::vector<SceneObject*> LiveObjects() const;

    // The first object not destroyed, in creation order, that `match` accepts; scans in place.
    template <class Match>
    SceneObject* FindLive(Match match) const {
        for (const auto& object : m_objects)
            if (!object->isDestroyed() && match(*object))
                return object.get();
        return nullptr;
    }

    template <class T>
    T* FindComponent() const {
        for (const auto& object : m_objects) {
            if (object->isDestroyed())
                continue;
            if (auto* found = object->GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    // Destroys every root object that is not marked to survive, with everything under it.
    void LoadNewScene();
    void DestroyAll();
    // Releases destroyed objects; the frame loop calls it last.
    void CollectDestroyed();

    // Behaviours in creation order; those of destroyed objects stay, inactive, until the next collection.
    std::vector<Behaviour*>& behaviours() { return m_behaviours; }
    void RegisterBehaviour(Behaviour* behaviour) { m_behaviours.push_back(behaviour); }
    std::size_t objectCount() const { return m_byId.size(); }

    // Called with the id of every object that is hidden or destroyed (its sequences end).
    void SetHiddenListener(std::function<void(ObjectId)> listener) { m_onHidden = std::move(listener); }
    void NotifyHidden(ObjectId id);

  private:
    void DestroyTree(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::unordered_map<ObjectId, SceneObject*> m_byId;
    std::vector<Behaviour*> m_behaviours;
    ObjectId m_nextId = 1;
    bool m_hasDestroyed = false;
    std::function<void(ObjectId)> m_onHidden;
};

}  // namespace kunai
