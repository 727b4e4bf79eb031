#include "app/sdl/sprite_library.h"

#include <algorithm>
#include <cctype>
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

std::string SpriteLibrary::ShapeFromName(std::string_view assetPath) {
    std::string name(assetPath.substr(assetPath.find_last_of('/') + 1));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // First match wins: backs and frames of gauges are plain surfaces, not the icon their name hints.
    static constexpr std::pair<std::string_view, std::string_view> kHints[] = {
        {"_bg", ""},           {"_slot", ""},           {"close", "cross"},
        {"ads", "video"},      {"trash", "bin"},        {"shop", "gem"},
        {"world", "scroll"},   {"enhance", "arrow-up"}, {"automerge", "ninja"},
        {"merge", "arrow-up"}, {"rage", "sword"},       {"skill_acc", "boot"},
        {"meteor", "star"},    {"gold", "coin"},        {"coin", "coin"},
        {"dia", "gem"},        {"gem", "gem"},          {"box", "box"},
        {"relic", "relic"},    {"sword", "sword"},      {"melee", "sword"},
        {"bow", "bow"},        {"range", "bow"},        {"staff", "staff"},
        {"magic", "staff"},    {"heart", "heart"},      {"hp", "heart"},
        {"boot", "boot"},      {"speed", "boot"},       {"clock", "clock"},
        {"time", "clock"},     {"star", "star"},        {"skull", "skull"},
        {"boss", "skull"},     {"scroll", "scroll"},    {"upgrade", "arrow-up"},
        {"arrow", "arrow-up"}, {"ninja", "ninja"},      {"character", "ninja"},
        {"lock", "lock"},
    };
    for (const auto& [hint, shape] : kHints)
        if (name.find(hint) != std::string::npos)
            return std::string(shape);
    return {};
}

const SpriteLook& SpriteLibrary::Find(const std::string& assetPath) {
    if (auto found = m_cache.find(assetPath); found != m_cache.end())
        return found->second;
    SpriteLook look;
    look.shape = ShapeFromName(assetPath);
    look.colour = DefaultIconColour(look.shape);
    look.accent = look.shape == "staff" ? SDL_Color{120, 220, 255, 255}
                  : look.shape == "box" ? SDL_Color{255, 210, 80, 255}
                                        : SDL_Color{255, 255, 255, 255};
    std::ifstream in;
    if (const std::optional<std::filesystem::path> file = ResolveAsset(m_assetDir, assetPath))
        in.open(*file, std::ios::binary);
    if (in) {
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false, true);
        if (!json.is_discarded() && json.contains("look") && json["look"].is_object()) {
            const nlohmann::json& definition = json["look"];
            if (std::string shape = TextOf(definition, "shape"); !shape.empty())
                look.shape = shape;
            look.colour = ParseHexColour(TextOf(definition, "color"), look.colour);
            look.accent = ParseHexColour(TextOf(definition, "accent"), look.accent);
            look.label = TextOf(definition, "label");
        } else {
            Log::Warning("sprite definition unreadable: " + assetPath);
        }
    }
    return m_cache.emplace(assetPath, std::move(look)).first->second;
}

}  // namespace kunai
