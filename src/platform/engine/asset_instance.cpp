#include "platform/engine/asset_instance.h"

#include <filesystem>

#include "platform/engine/asset_path.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {

SceneObject* InstantiateAsset(std::string_view assetPath, Transform* parent) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(AssetFile(assetPath), ignored)) {
        Log::Error("no asset " + std::string(assetPath));
        return nullptr;
    }
    const std::string path(assetPath);
    SceneObject& object = World::current().scene().Create(path.substr(path.rfind('/') + 1), parent);
    object.transform().SetLocalPosition({0, 0, 0});
    object.AddComponent<AssetInstance>(path);
    return &object;
}

}  // namespace kunai
