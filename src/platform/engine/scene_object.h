#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace kunai {

class Behaviour;
class Scene;
using ObjectId = std::uint64_t;

// A thing in the scene: a transform under a parent, an active flag, a physics layer and components.
// Ids are never reused, so an id held by other code is a weak reference that reads as none once the
// object is gone (Scene::Find).
class SceneObject {
  public:
    SceneObject(Scene& scene, ObjectId id, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    ObjectId id() const { return m_id; }
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Scene& scene() const { return m_scene; }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    bool activeSelf() const { return m_active; }
    // Kept up to date by SetActive and Transform::SetParent, and mirrored into the object's behaviours
    // for the frame loop.
    bool activeInHierarchy() const { return m_activeInHierarchy && !m_destroyed; }
    // Hiding an object ends the sequences of it and of everything under it.
    void SetActive(bool active);
    bool isDestroyed() const { return m_destroyed; }

    const std::string& layer() const { return m_layer; }
    void SetLayer(std::string layer) { m_layer = std::move(layer); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag);

    bool survivesSceneChange() const { return m_survivesSceneChange; }
    void MarkSurvivesSceneChange() { m_survivesSceneChange = true; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void RunCreationSteps();
    void NotifyHierarchyActive(bool active);
    // Recomputes the cached flag of this object and, where it changed, of everything under it.
    void RefreshHierarchyActive();
    void MarkDestroyed();
    // Tells the behaviours whether they run, after activeInHierarchy changed.
    void MirrorActive();

    Scene& m_scene;
    ObjectId m_id;
    std::string m_name;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    // The components that are behaviours.
    std::vector<Behaviour*> m_behaviours;
    std::string m_layer = "Default";
    std::string m_tag;
    bool m_active = true;
    // Every object up the parent chain, this one included, is active.
    bool m_activeInHierarchy = true;
    bool m_destroyed = false;
    bool m_survivesSceneChange = false;
};

}  // namespace kunai
