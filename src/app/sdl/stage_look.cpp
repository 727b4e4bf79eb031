/*
 * Builds the scenery of a stage in two layers: a built-in preset chosen by theme name, then
 * whatever the stage's own JSON definition overrides. Load reads the file, asks ForTheme for the
 * preset and replaces single colours or the props. Nothing is cached here, so a call to Load reads
 * the file again.
 */
#include "app/sdl/stage_look.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/sdl/colour.h"
#include "platform/engine/asset_path.h"
#include "platform/engine/log.h"

namespace kunai {
namespace {

// A member that is missing or not a text reads as `fallback`.
std::string TextOf(const nlohmann::json& look, const char* key, std::string fallback) {
    // A value of another type, such as a number, counts as missing, so one wrong member does not
    // spoil the rest of the definition.
    const auto found = look.find(key);
    return found != look.end() && found->is_string() ? found->get<std::string>() : fallback;
}

}  // namespace

StageLook StageLook::ForTheme(std::string_view theme) {
    struct Preset {
        std::string_view theme;
        SDL_Color ground, far, sky;
        std::string_view props;
    };
    static constexpr Preset kPresets[] = {
        {"forest", {93, 163, 74, 255}, {46, 107, 58, 255}, {155, 211, 245, 255}, "trees"},
        {"desert", {226, 190, 120, 255}, {196, 140, 82, 255}, {250, 214, 150, 255}, "cacti"},
        {"snow", {228, 238, 246, 255}, {150, 175, 205, 255}, {190, 215, 240, 255}, "pines"},
        {"volcano", {92, 62, 60, 255}, {60, 34, 38, 255}, {235, 120, 80, 255}, "rocks"},
        {"night", {52, 78, 96, 255}, {24, 36, 62, 255}, {22, 28, 64, 255}, "lanterns"},
        {"beach", {240, 222, 170, 255}, {64, 170, 210, 255}, {140, 215, 250, 255}, "palms"},
        {"castle", {150, 150, 140, 255}, {110, 100, 120, 255}, {170, 190, 230, 255}, "walls"},
    };
    // The match is exact and case-sensitive: "snow" finds its preset, "Snow" does not.
    for (const Preset& preset : kPresets)
        if (preset.theme == theme)
            return {std::string(preset.theme), preset.ground, preset.far, preset.sky,
                    std::string(preset.props)};
    // An unknown theme gets the member defaults, which equal the forest preset, and its `theme`
    // then reads "forest" rather than the name asked for.
    return {};
}

StageLook StageLook::Load(const std::filesystem::path& assetDir, std::string_view assetPath) {
    const std::filesystem::path file = ResolveAsset(assetDir, assetPath).value_or(std::filesystem::path());
    std::ifstream in;
    if (!file.empty())
        in.open(file, std::ios::binary);
    if (!in)
        return {};
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false, true);
    // The order of the tests matters: reading a missing key from a const JSON object is undefined,
    // so contains() must come before json["look"].
    if (json.is_discarded() || !json.contains("look") || !json["look"].is_object()) {
        Log::Warning("stage background unreadable: " + file.string());
        return {};
    }
    const nlohmann::json& look = json["look"];
    // The preset must come first, as its values are the fallbacks below. A look with theme "snow"
    // and props "rocks" keeps the three snow colours and swaps the pines for rocks.
    StageLook result = ForTheme(TextOf(look, "theme", "forest"));
    result.ground = ParseHexColour(TextOf(look, "ground", ""), result.ground);
    result.far = ParseHexColour(TextOf(look, "far", ""), result.far);
    result.sky = ParseHexColour(TextOf(look, "sky", ""), result.sky);
    result.props = TextOf(look, "props", result.props);
    return result;
}

}  // namespace kunai
