#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kunai {

// How a sprite asset asks to be drawn: one of the procedural icon shapes and its colours.
struct SpriteLook {
    std::string shape;  // empty: no icon, the image is a plain tinted shape
    SDL_Color colour{255, 255, 255, 255};
    SDL_Color accent{255, 255, 255, 255};
    std::string label;
};

// Sprite definitions read by asset path from the asset folder, each file once. A path without a
// definition file takes the icon shape its last name suggests ("Image/UI/Icon_Gold" → coin), so the
// HUD still reads before every sprite is authored.
class SpriteLibrary {
  public:
    explicit SpriteLibrary(std::filesystem::path assetDir) : m_assetDir(std::move(assetDir)) {}

    const SpriteLook& Find(const std::string& assetPath);
    static std::string ShapeFromName(std::string_view assetPath);

  private:
    std::filesystem::path m_assetDir;
    std::unordered_map<std::string, SpriteLook> m_cache;
};

}  // namespace kunai
