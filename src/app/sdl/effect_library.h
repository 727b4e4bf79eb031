#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/engine/effect_look.h"

namespace kunai {

// An effect's look as the battlefield view draws it.
struct DrawnEffect {
    EffectKind kind = EffectKind::Hit;
    SDL_Color colour{255, 240, 180, 255};
    float size = 1;
};

// Effect definitions read by asset path from the asset folder, each file once. An effect whose
// definition is missing or has no look is drawn as a plain hit, with one warning naming it
// (`kunai --check-data` reports it too).
class EffectLibrary {
  public:
    explicit EffectLibrary(std::filesystem::path assetDir) : m_assetDir(std::move(assetDir)) {}

    const DrawnEffect& Find(const std::string& assetPath);

  private:
    std::filesystem::path m_assetDir;
    std::unordered_map<std::string, DrawnEffect> m_cache;
};

}  // namespace kunai
