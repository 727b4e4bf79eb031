#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>

namespace kunai {

// How a sprite asset asks to be drawn: one of the procedural icon shapes and its colours.
struct SpriteLook {
    std::string shape;  // empty: no icon, the image is a plain tinted shape
    SDL_Color colour{255, 255, 255, 255};
    SDL_Color accent{255, 255, 255, 255};
    std::string label;
    // Read from the sprite's definition file; a sprite without one is drawn plain.
    bool defined = false;
};

// Sprite definitions read by asset path from the asset folder, each file once. The look is the
// definition's alone: a sprite's name says nothing of how it is drawn, and one without a definition is
// a plain surface, reported once.
class SpriteLibrary {
  public:
    explicit SpriteLibrary(std::filesystem::path assetDir) : m_assetDir(std::move(assetDir)) {}

    const SpriteLook& Find(const std::string& assetPath);

  private:
    std::filesystem::path m_assetDir;
    std::unordered_map<std::string, SpriteLook> m_cache;
};

}  // namespace kunai
