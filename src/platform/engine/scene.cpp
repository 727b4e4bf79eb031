/*
 * Create makes and indexes an object, Destroy ends it and its subtree at once, and
 * CollectDestroyed later frees the memory. Between the last two an object is gone from m_byId but
 * still in m_objects, so scans skip it by its flag. Behaviours remember their index in each
 * behaviour list, which lets one leave by nulling its slot; the collection closes the gaps and
 * renumbers. It must not run while a loop is still using those lists or objects.
 */
#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/engine/camera.h"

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
    created.RefreshHierarchyActive();
    m_byId.Insert(created.id(), &created);
    // Ids rise with each creation, so appending keeps m_objects sorted by id, which the search in
    // CollectDestroyed needs.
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
    // A copy, because a child's destruction steps may change the parent's list of children.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        if (!child->sceneObject().isDestroyed())
            DestroyTree(child->sceneObject());

    // Read before MarkDestroyed, after which activeInHierarchy is false and OnDisable would be
    // skipped.
    const bool wasActive = object.activeInHierarchy();
    NotifyHidden(object.id());
    object.MarkDestroyed();
    if (object.tag() == kMainCameraTag)
        ForgetMainCamera();
    // Out of the table before the component steps run, so an id lookup made from them already
    // finds nothing.
    m_byId.Erase(object.id());
    for (const auto& component : object.components()) {
        if (wasActive)
            component->OnDisable();
        component->OnDestroyed();
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
            UnregisterBehaviour(behaviour);
    }
    object.transform().DetachChildren();
    m_hasDestroyed = true;
    m_firstDestroyed = std::min(m_firstDestroyed, object.id());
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

Camera* Scene::MainCamera() {
    if (!m_mainCameraKnown) {
        SceneObject* object = FindLive([](const SceneObject& candidate) {
            return candidate.tag() == kMainCameraTag && candidate.GetComponent<Camera>();
        });
        m_mainCamera = object ? object->GetComponent<Camera>() : nullptr;
        // Finding no camera is kept as an answer too, so a scene without one is not searched on
        // each call.
        m_mainCameraKnown = true;
    }
    return m_mainCamera;
}

void Scene::LoadNewScene() {
    // Collected first, since destruction steps may create objects and so grow m_objects; a root
    // destroyed meanwhile by another's steps is skipped in Destroy.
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

void Scene::RegisterBehaviour(Behaviour* behaviour) {
    for (std::size_t list = 0; list < kBehaviourListCount; ++list) {
        behaviour->m_slots[list] = m_lists[list].size();
        m_lists[list].push_back(behaviour);
    }
}

void Scene::UnregisterBehaviour(Behaviour* behaviour) {
    for (std::size_t list = 0; list < kBehaviourListCount; ++list)
        LeaveList(*behaviour, static_cast<BehaviourList>(list));
}

void Scene::LeaveList(Behaviour& behaviour, BehaviourList list) {
    std::size_t& slot = behaviour.m_slots[static_cast<std::size_t>(list)];
    if (slot == Behaviour::kNoSlot)
        return;
    // Nulled, not erased: the other behaviours' stored slots and any index loop over the list stay
    // right.
    m_lists[static_cast<std::size_t>(list)][slot] = nullptr;
    slot = Behaviour::kNoSlot;
    m_listsHaveGaps = true;
}

void Scene::CollectDestroyed() {
    // Only the ends of the lists from their first gap, and of the objects from the first one
    // destroyed, move: the long-lived ones before them are not touched.
    if (m_listsHaveGaps) {
        m_listsHaveGaps = false;
        for (std::size_t list = 0; list < kBehaviourListCount; ++list) {
            std::vector<Behaviour*>& behaviours = m_lists[list];
            // With A, null, B, C the gap is at 1; the list becomes A, B, C and only B and C get
            // new slots, 1 and 2. A list with no gap gives its size as the start and is left
            // alone.
            const auto gap = std::find(behaviours.begin(), behaviours.end(), nullptr);
            const auto from = static_cast<std::size_t>(gap - behaviours.begin());
            behaviours.erase(std::remove(gap, behaviours.end(), nullptr), behaviours.end());
            for (std::size_t slot = from; slot < behaviours.size(); ++slot)
                behaviours[slot]->m_slots[list] = slot;
        }
    }
    if (!m_hasDestroyed)
        return;
    m_hasDestroyed = false;
    // The objects are in creation order, so in order of their ids.
    const auto first = std::lower_bound(m_objects.begin(), m_objects.end(), m_firstDestroyed,
                                        [](const auto& object, ObjectId id) { return object->id() < id; });
    // With ids 1 to 6 and 4 and 6 destroyed, the scan starts at 4 and keeps 5.
    m_objects.erase(
        std::remove_if(first, m_objects.end(), [](const auto& object) { return object->isDestroyed(); }),
        m_objects.end());
    m_firstDestroyed = kNoObject;
}

void Scene::NotifyHidden(ObjectId id) {
    if (m_onHidden)
        m_onHidden(id);
}

}  // namespace kunai
