#include "platform/engine/asset_path.h"

#include <string>

#include "platform/engine/world.h"

namespace kunai {

bool StaysInAssetFolder(std::string_view assetPath) {
    if (assetPath.empty() || assetPath.find('\0') != std::string_view::npos ||
        assetPath.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path path{std::string(assetPath)};
    if (path.has_root_path())
        return false;
    for (const std::filesystem::path& part : path)
        if (part == "..")
            return false;
    return true;
}

std::optional<std::filesystem::path> ResolveAsset(const std::filesystem::path& assetDir,
                                                  std::string_view assetPath, std::string_view extension) {
    if (!StaysInAssetFolder(assetPath))
        return std::nullopt;
    return assetDir / (std::string(assetPath) + std::string(extension));
}

std::optional<std::filesystem::path> AssetFile(std::string_view assetPath, std::string_view extension) {
    return ResolveAsset(World::current().assetDir(), assetPath, extension);
}

}  // namespace kunai
