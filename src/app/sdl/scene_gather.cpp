#include "app/sdl/scene_gather.h"

#include "game/stageplay/map_manager.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/asset_instance.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace kunai {

Camera& BattlefieldCamera(World& world) {
    if (Camera* camera = Camera::main())
        return *camera;
    SceneObject& object = world.scene().Create("BattlefieldCamera");
    object.SetTag("MainCamera");
    // Frames the default field between the HUD's top bar and its bottom panel.
    object.transform().SetLocalPosition({0, 14, -14.5f});
    object.transform().SetLocalEulerAngles({46, 0, 0});
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 40;
    return camera;
}

void GatherStage(FieldScene& scene, const std::filesystem::path& assetDir, std::string& shownPath) {
    if (!MapManager::IsInstance())
        return;
    const MapManager& map = *MapManager::instance();
    scene.fieldMin = {map.BoderMin_X(), 0, map.BoderMin_Z()};
    scene.fieldMax = {map.BoderMax_X(), 0, map.BoderMax_Z()};
    const SceneObject* background = map.stageObject().background();
    const AssetInstance* asset = background ? background->GetComponent<AssetInstance>() : nullptr;
    if (asset && asset->assetPath() != shownPath) {
        shownPath = asset->assetPath();
        scene.stage = StageLook::Load(assetDir, shownPath);
    }
}

void GatherFigures(World& world, FieldScene& scene) {
    for (SceneObject* object : world.scene().LiveObjects()) {
        if (!object->activeInHierarchy())
            continue;
        const AnimationPlayer* player = object->GetComponent<AnimationPlayer>();
        if (!player)
            continue;
        FieldFigure figure;
        figure.position = object->transform().position();
        figure.look = player->model().look;
        figure.clip = player->currentClipName();
        figure.normalizedTime = player->normalizedTime();
        figure.facingLeft = object->transform().forward().x < -0.01f;
        scene.figures.push_back(std::move(figure));
    }
}

}  // namespace kunai
