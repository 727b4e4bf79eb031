/*
 * Turns a sprite's JSON definition into a SpriteLook and keeps it by asset path. A failed read is
 * kept as well, as a default look with `defined` false, so later calls neither read the file nor
 * warn again.
 */
#include "app/sdl/sprite_library.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/sdl/colour.h"
#include "app/sdl/icons.h"
#include "platform/engine/asset_path.h"
#include "platform/engine/log.h"

namespace kunai {
namespace {

std::string TextOf(const nlohmann::json& look, const char* key) {
    const auto found = look.find(key);
    return found != look.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

const SpriteLook& SpriteLibrary::Find(const std::string& assetPath) {
    if (auto found = m_cache.find(assetPath); found != m_cache.end())
        return found->second;
    SpriteLook look;
    std::ifstream in;
    if (const std::optional<std::filesystem::path> file = ResolveAsset(m_assetDir, assetPath))
        in.open(*file, std::ios::binary);
    // The last two arguments turn exceptions off, so bad JSON comes back as a discarded value, and
    // let the file contain comments.
    const nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false, true)
                                   : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!json.is_discarded() && json.contains("look") && json["look"].is_object()) {
        const nlohmann::json& definition = json["look"];
        look.defined = true;
        look.shape = TextOf(definition, "shape");
        // The default colour depends on the shape, so the shape must be read first.
        look.colour = ParseHexColour(TextOf(definition, "color"), DefaultIconColour(look.shape));
        look.accent = ParseHexColour(TextOf(definition, "accent"), look.accent);
        look.label = TextOf(definition, "label");
    } else {
        Log::Warning((in ? "sprite definition unreadable: " : "sprite without a definition: ") + assetPath);
    }
    // An unordered_map keeps its elements in place as it grows, so references handed out earlier
    // stay valid.
    return m_cache.emplace(assetPath, std::move(look)).first->second;
}

}  // namespace kunai
