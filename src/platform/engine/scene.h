#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/id_table.h"
#include "platform/engine/scene_object.h"

namespace kunai {

class Camera;

inline constexpr std::string_view kMainCameraTag = "MainCamera";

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
    SceneObject* Find(ObjectId id) const { return m_byId.Find(id); }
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
    // Releases destroyed objects and closes the gaps in the behaviour lists; the frame loop calls it last.
    void CollectDestroyed();

    // One of the behaviour lists, in creation order; a destroyed behaviour, or one that has left the
    // list, is null there until the next collection.
    std::vector<Behaviour*>& behaviours(BehaviourList list) {
        return m_lists[static_cast<std::size_t>(list)];
    }
    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    // Takes the behaviour out of one list (it has started, or does not take that step).
    void LeaveList(Behaviour& behaviour, BehaviourList list);
    std::size_t objectCount() const { return m_byId.size(); }

    // The first object not destroyed, in creation order, tagged kMainCameraTag and carrying a camera:
    // its camera, or none. Every unit drawn asks for it, so the answer is kept until a change of a
    // tag, of a tagged object's components or a tagged object's destruction can alter it.
    Camera* MainCamera();
    void ForgetMainCamera() { m_mainCameraKnown = false; }

    // Called with the id of every object that is hidden or destroyed (its sequences end).
    void SetHiddenListener(std::function<void(ObjectId)> listener) { m_onHidden = std::move(listener); }
    void NotifyHidden(ObjectId id);

  private:
    static constexpr ObjectId kNoObject = std::numeric_limits<ObjectId>::max();

    void DestroyTree(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    IdTable<SceneObject> m_byId;
    std::array<std::vector<Behaviour*>, kBehaviourListCount> m_lists;
    ObjectId m_nextId = 1;
    bool m_hasDestroyed = false;
    // The lowest id destroyed since the last collection.
    ObjectId m_firstDestroyed = kNoObject;
    bool m_listsHaveGaps = false;
    Camera* m_mainCamera = nullptr;
    bool m_mainCameraKnown = false;
    std::function<void(ObjectId)> m_onHidden;
};

}  // namespace kunai
