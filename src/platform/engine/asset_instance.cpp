/*
 * Turns an asset path into a scene object that carries an AssetInstance, once the path is known to
 * stay in the asset folder and its definition file to exist; the file's content is not read here.
 */
#include "platform/engine/asset_instance.h"

#include <filesystem>

#include "platform/engine/asset_path.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/text/quote.h"

namespace kunai {

SceneObject* InstantiateAsset(std::string_view assetPath, Transform* parent) {
    std::error_code ignored;
    const std::optional<std::filesystem::path> file = AssetFile(assetPath);
    if (!file || !std::filesystem::is_regular_file(*file, ignored)) {
        Log::Error("no asset " + Shorten(assetPath));
        return nullptr;
    }
    const std::string path(assetPath);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name; "Prefab/Stage/Stage_3" gives "Stage_3".
    SceneObject& object = World::current().scene().Create(path.substr(path.rfind('/') + 1), parent);
    object.transform().SetLocalPosition({0, 0, 0});
    object.AddComponent<AssetInstance>(path);
    return &object;
}

}  // namespace kunai
