#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace kunai {

// The scenery of a stage background: a theme with its colours and the props around the field.
struct StageLook {
    std::string theme = "forest";
    SDL_Color ground{93, 163, 74, 255};
    SDL_Color far{46, 107, 58, 255};
    SDL_Color sky{155, 211, 245, 255};
    std::string props = "trees";

    // The colours and props a theme has when its definition names no others.
    static StageLook ForTheme(std::string_view theme);
    // Reads "look" of a stage definition ("Prefab/Stage/Stage_3" → assets/Prefab/Stage/Stage_3.json);
    // a missing or unreadable file gives the forest look.
    static StageLook Load(const std::filesystem::path& assetDir, std::string_view assetPath);
};

}  // namespace kunai
