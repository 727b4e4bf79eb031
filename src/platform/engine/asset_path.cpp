#include "platform/engine/asset_path.h"

#include <string>

#include "platform/engine/world.h"

namespace kunai {

std::filesystem::path AssetFile(std::string_view assetPath, std::string_view extension) {
    return World::current().assetDir() / (std::string(assetPath) + std::string(extension));
}

}  // namespace kunai
