/*
 * Keeps at most one Santa object on the field: the weak reference reads as empty once that object
 * is destroyed, so a new one can be created even without RemoveSanta.
 */
#include "game/units/santa_object.h"
#include "game/units/unit_manager.h"

namespace kunai {

void UnitManager::CreateSanta() {
    if (santaObject)
        return;
    auto& santa = World::current().scene().Create("Santa").AddComponent<kunai::SantaObject>();
    santaObject = &santa;
    const Vector3 position = GetRandomPosition();
    santa.Initialize(position, World::current().random().Range(0.0f, 360.0f));
}

void UnitManager::RemoveSanta() {
    if (kunai::SantaObject* santa = santaObject.Get())
        World::current().scene().Destroy(santa->sceneObject());
    santaObject = {};
}

}  // namespace kunai
