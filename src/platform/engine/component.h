#pragma once

namespace kunai {

class SceneObject;
class Transform;

// Something carried by a scene object: a model, a collider, a manager. The owner runs the creation step
// when the object first becomes active and the destruction step when it is destroyed.
class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& sceneObject() const { return *m_owner; }
    Transform& transform() const;

    // Creation step: runs once, the first time the owner is active.
    virtual void OnCreate() {}
    // Destruction step: runs once when the owner is destroyed.
    virtual void OnDestroyed() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Quit step: runs for every component when the application begins to quit.
    virtual void OnApplicationQuit() {}

  protected:
    Component() = default;

  private:
    friend class SceneObject;
    SceneObject* m_owner = nullptr;
    bool m_created = false;
};

}  // namespace kunai
