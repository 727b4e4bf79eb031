#include "game/stageplay/battlefield_camera.h"

#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"

namespace kunai {

namespace {

// Far enough back and high enough that the whole field fits the portrait view.
constexpr Vector3 kCameraPosition{0, 16, -14};
constexpr Vector3 kCameraAngles{48, 0, 0};
// A thin slab under y = 0, wider than the field so that a drag past its edge still finds ground.
constexpr Vector3 kGroundSize{40, 0.2f, 60};

}  // namespace

void EnsureBattlefieldCamera() {
    Scene& scene = World::current().scene();
    if (!Camera::main()) {
        SceneObject& object = scene.Create("Main Camera");
        object.SetTag("MainCamera");
        object.MarkSurvivesSceneChange();
        object.transform().SetLocalPosition(kCameraPosition);
        object.transform().SetLocalEulerAngles(kCameraAngles);
        object.AddComponent<Camera>();
    }
    if (!scene.FindByName("Ground")) {
        SceneObject& ground = scene.Create("Ground");
        ground.SetLayer("Stage");
        ground.MarkSurvivesSceneChange();
        ground.AddComponent<Collider>(ColliderShape::Box(kGroundSize, {0, -kGroundSize.y / 2, 0}));
    }
}

}  // namespace kunai
