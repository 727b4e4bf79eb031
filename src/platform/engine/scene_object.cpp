/*
 * Keeps an object's cached active state and drives its components' steps from it. A change of its
 * own flag first refreshes the cache down the subtree, mirroring it into the behaviours, and only
 * then are components told, parents before children. A component added to a hidden object waits
 * for its OnCreate until the object is shown.
 */
#include "platform/engine/scene_object.h"

#include "platform/engine/behaviour.h"
#include "platform/engine/scene.h"

namespace kunai {

Transform& Component::transform() const {
    return m_owner->transform();
}

SceneObject::SceneObject(Scene& scene, ObjectId id, std::string name)
    : m_scene(scene), m_id(id), m_name(std::move(name)), m_transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::RefreshHierarchyActive() {
    const Transform* parent = m_transform.parent();
    const bool active = m_active && (!parent || parent->sceneObject().m_activeInHierarchy);
    // The children depend only on this flag, so if it stays the same nothing below can change.
    if (active == m_activeInHierarchy)
        return;
    m_activeInHierarchy = active;
    MirrorActive();
    for (Transform* child : m_transform.children())
        child->sceneObject().RefreshHierarchyActive();
}

void SceneObject::SetTag(std::string tag) {
    // Gaining or losing the tag can both change the answer the scene keeps.
    if (m_tag == kMainCameraTag || tag == kMainCameraTag)
        m_scene.ForgetMainCamera();
    m_tag = std::move(tag);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_owner = this;
    if (m_tag == kMainCameraTag)
        m_scene.ForgetMainCamera();
    Component& attached = *component;
    m_components.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(&attached)) {
        m_behaviours.push_back(behaviour);
        behaviour->m_ownerActive = activeInHierarchy();
        m_scene.RegisterBehaviour(behaviour);
    }
    if (activeInHierarchy()) {
        // Set before the call, so that an OnCreate that hides and shows the object again does not
        // run twice.
        attached.m_created = true;
        attached.OnCreate();
        // OnCreate may have hidden or destroyed the object.
        if (!m_destroyed && activeInHierarchy())
            attached.OnEnable();
    }
}

void SceneObject::RunCreationSteps() {
    // Index loop: a creation step may add components or destroy this object.
    for (std::size_t i = 0; i < m_components.size() && !m_destroyed; ++i) {
        Component& component = *m_components[i];
        if (component.m_created)
            continue;
        component.m_created = true;
        component.OnCreate();
    }
}

void SceneObject::SetActive(bool active) {
    if (m_active == active || m_destroyed)
        return;
    const bool wasActive = activeInHierarchy();
    m_active = active;
    RefreshHierarchyActive();
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive)
        NotifyHierarchyActive(nowActive);
}

void SceneObject::NotifyHierarchyActive(bool active) {
    if (active) {
        RunCreationSteps();
        for (std::size_t i = 0; i < m_components.size() && !m_destroyed; ++i)
            m_components[i]->OnEnable();
    } else {
        m_scene.NotifyHidden(m_id);
        for (std::size_t i = 0; i < m_components.size(); ++i)
            m_components[i]->OnDisable();
    }
    const std::vector<Transform*> children = m_transform.children();
    for (Transform* child : children) {
        SceneObject& object = child->sceneObject();
        // A child whose own flag is off was hidden before and stays so, so its subtree has no
        // change to hear of.
        if (object.m_active && !object.m_destroyed)
            object.NotifyHierarchyActive(active);
    }
}

void SceneObject::MarkDestroyed() {
    m_destroyed = true;
    // The flag has to be set first, as the mirror reads it through activeInHierarchy.
    MirrorActive();
}

void SceneObject::MirrorActive() {
    const bool active = activeInHierarchy();
    for (Behaviour* behaviour : m_behaviours)
        behaviour->m_ownerActive = active;
}

}  // namespace kunai
