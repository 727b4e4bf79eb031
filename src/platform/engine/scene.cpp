#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/engine/behaviour.h"

namespace kunai {

Scene::~Scene() {
    DestroyAll();
    CollectDestroyed();
}

SceneObject& Scene::Create(std::string name, Transform* parent, bool active) {
    auto object = std::make_unique<SceneObject>(*this, m_nextId++, std::move(name));
    SceneObject& created = *object;
    created.m_active = active;
    created.transform().SetParent(parent);
    m_byId.emplace(created.id(), &created);
    m_objects.push_back(std::move(object));
    return created;
}

void Scene::Destroy(SceneObject& object) {
    if (object.isDestroyed())
        return;
    DestroyTree(object);
    object.transform().SetParent(nullptr);
}

// The children go first, still under their parent so that they know whether they were active; the
// parent lets go of them all at once when it is done.
void Scene::DestroyTree(SceneObject& object) {
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        if (!child->sceneObject().isDestroyed())
            DestroyTree(child->sceneObject());

    const bool wasActive = object.activeInHierarchy();
    NotifyHidden(object.id());
    object.MarkDestroyed();
    m_byId.erase(object.id());
    for (const auto& component : object.components()) {
        if (wasActive)
            component->OnDisable();
        component->OnDestroyed();
    }
    object.transform().DetachChildren();
    m_hasDestroyed = true;
}

SceneObject* Scene::Find(ObjectId id) const {
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

SceneObject* Scene::FindByName(const std::string& name) const {
    for (const auto& object : m_objects)
        if (!object->isDestroyed() && object->name() == name)
            return object.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::LiveObjects() const {
    std::vector<SceneObject*> live;
    for (const auto& object : m_objects)
        if (!object->isDestroyed())
            live.push_back(object.get());
    return live;
}

void Scene::LoadNewScene() {
    std::vector<SceneObject*> roots;
    for (const auto& object : m_objects)
        if (!object->isDestroyed() && !object->transform().parent() && !object->survivesSceneChange())
            roots.push_back(object.get());
    for (SceneObject* root : roots)
        Destroy(*root);
}

void Scene::DestroyAll() {
    std::vector<SceneObject*> roots;
    for (const auto& object : m_objects)
        if (!object->isDestroyed() && !object->transform().parent())
            roots.push_back(object.get());
    for (SceneObject* root : roots)
        Destroy(*root);
}

void Scene::CollectDestroyed() {
    if (!m_hasDestroyed)
        return;
    m_hasDestroyed = false;
    std::erase_if(m_behaviours,
                  [](const Behaviour* behaviour) { return behaviour->sceneObject().isDestroyed(); });
    std::erase_if(m_objects, [](const auto& object) { return object->isDestroyed(); });
}

void Scene::NotifyHidden(ObjectId id) {
    if (m_onHidden)
        m_onHidden(id);
}

}  // namespace kunai
