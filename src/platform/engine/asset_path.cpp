#include "platform/engine/asset_path.h"

#include <string>

#include "platform/engine/world.h"

namespace kunai {

bool StaysInAssetFolder(std::string_view assetPath) {
    if (assetPath.empty() || assetPath.find('\0') != std::string_view::npos ||
        assetPath.find('\\') != std::string_view::npos)
        return false;
    // A POSIX path is rooted when it starts with a slash; its parts are what the slashes separate.
    if (assetPath.front() == '/')
        return false;
    for (std::size_t start = 0;;) {
        const std::size_t end = assetPath.find('/', start);
        if (assetPath.substr(start, end - start) == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

std::optional<std::string> ResolveAssetName(const std::filesystem::path& assetDir, std::string_view assetPath,
                                            std::string_view extension) {
    if (!StaysInAssetFolder(assetPath))
        return std::nullopt;
    // What assetDir / relative gives, built as one string: a separator after a folder name, none
    // after a trailing one or on an empty folder.
    std::string native = assetDir.native();
    if (assetDir.has_filename())
        native += std::filesystem::path::preferred_separator;
    native.append(assetPath).append(extension);
    return native;
}

std::optional<std::filesystem::path> ResolveAsset(const std::filesystem::path& assetDir,
                                                  std::string_view assetPath, std::string_view extension) {
    std::optional<std::string> name = ResolveAssetName(assetDir, assetPath, extension);
    if (!name)
        return std::nullopt;
    return std::filesystem::path(std::move(*name));
}

std::optional<std::filesystem::path> AssetFile(std::string_view assetPath, std::string_view extension) {
    return ResolveAsset(World::current().assetDir(), assetPath, extension);
}

std::optional<std::string> AssetFileName(std::string_view assetPath, std::string_view extension) {
    return ResolveAssetName(World::current().assetDir(), assetPath, extension);
}

}  // namespace kunai
