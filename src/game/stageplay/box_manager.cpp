/*
 * Creates the box objects of the field under one parent and keeps them in step with the save
 * through a running key. DropBox hands out a new key, saves the box and creates it; LoadDropBox
 * walks the keys up to the last one and recreates what the save holds. Init must have made the
 * parent before the boxes are listed or cleared, and SetLastKey must run before a restore.
 */
#include "game/stageplay/box_manager.h"

#include "game/save/user_data_manager.h"
#include "game/stageplay/item_drop_box.h"
#include "game/stageplay/map_manager.h"
#include "platform/engine/collider.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace kunai {
namespace {

constexpr Vector3 kBoxSize{1.2f, 1.2f, 1.2f};

}  // namespace

void BoxManager::Init() {
    ManagerSingleton::Init();
    // A repeated Init keeps the parent it already has, and an object that the base Init left
    // destroyed makes none.
    if (sceneObject().isDestroyed() || m_Tr)
        return;
    m_Tr = &World::current().scene().Create("DropBoxes").transform();
}

void BoxManager::DropBox(Vector3 dropPosition, int bodId) {
    // Raised before use, so the first box gets key 1, where LoadDropBox starts counting.
    ++_key;
    // A box lands where a finger can reach it, never under a HUD control.
    const Vector3 at = MapManager::instance()->field().KeepFree(dropPosition);
    UserDataManager::instance()->AddDropBox(_key, bodId, at);
    CreateBox(_key, bodId, at, true);
}

void BoxManager::LoadDropBox() {
    const UserDataManager& user = *UserDataManager::instance();
    for (int key = 1; key <= _key; ++key) {
        const UserDataManager::DropBoxEntry* entry = user.GetDropBoxData(key);
        // Keys without a saved entry are gaps and are skipped.
        if (!entry)
            continue;
        entry->ForEach([&](int boxId, Vector3 position) {
            CreateBox(key, boxId, MapManager::instance()->field().KeepFree(position), false);
        });
    }
}

void BoxManager::DeleteDropBoxs() {
    // A copy, so the loop doesn't depend on the parent's own list while children are being
    // destroyed.
    const std::vector<Transform*> children = m_Tr->children();
    for (Transform* child : children)
        World::current().scene().Destroy(child->sceneObject());
}

std::vector<Item_DropBox*> BoxManager::Boxes() const {
    std::vector<Item_DropBox*> boxes;
    // A destroyed box may still hang under the parent, so it is left out here and FindBox can't
    // return it.
    for (Transform* child : m_Tr->children())
        if (Item_DropBox* box = child->sceneObject().GetComponent<Item_DropBox>();
            box && !child->sceneObject().isDestroyed())
            boxes.push_back(box);
    return boxes;
}

Item_DropBox* BoxManager::FindBox(int key) const {
    for (Item_DropBox* box : Boxes())
        if (box->key() == key)
            return box;
    return nullptr;
}

Item_DropBox& BoxManager::CreateBox(int key, int boxId, Vector3 position, bool effect) {
    SceneObject& object = World::current().scene().Create("DropBox", m_Tr);
    object.transform().SetPosition(position);
    // Taps find the box by a ray cast against its layer.
    object.SetLayer("Box");
    // Falling meteors land on boxes as on the ground.
    object.SetTag("Box");
    // The centre is raised by half the height, 0.6, so the collider spans 0 to 1.2 above the box's
    // position.
    object.AddComponent<Collider>(ColliderShape::Box(kBoxSize, {0, kBoxSize.y * 0.5f, 0}));
    Item_DropBox& box = object.AddComponent<Item_DropBox>();
    box.Initialize(key, boxId, effect);
    return box;
}

}  // namespace kunai
