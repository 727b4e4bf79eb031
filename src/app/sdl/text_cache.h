#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "app/sdl/lru_cache.h"

namespace kunai {

// What decides how a piece of text looks once rendered.
struct TextKey {
    std::string text;
    int pixelSize = 0;
    SDL_Color colour{};
    bool bold = false;
    int outline = 0;  // outline width in pixels, 0 for none

    bool operator==(const TextKey& o) const {
        return text == o.text && pixelSize == o.pixelSize && colour.r == o.colour.r &&
               colour.g == o.colour.g && colour.b == o.colour.b && colour.a == o.colour.a && bold == o.bold &&
               outline == o.outline;
    }
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;  // none for empty text or a failed render
    int width = 0;
    int height = 0;
    // The frame it was last drawn in.
    std::uint64_t lastFrame = 0;
};

// Rendered text textures, kept so that text that has not changed is never rendered again. The least
// recently drawn entries are destroyed once more than `capacity` are held, and any not drawn for
// `kIdleFrames` frames (a counter that ran on, a closed popup's texts) at the end of a frame.
class TextCache {
  public:
    using Render = std::function<TextTexture(const TextKey&)>;

    static constexpr std::uint64_t kIdleFrames = 600;

    TextCache(std::size_t capacity, Render render);

    const TextTexture& Get(const TextKey& key);
    bool Contains(const TextKey& key) const { return m_cache.Contains(key); }
    std::size_t size() const { return m_cache.size(); }
    void EndFrame();
    // How many times text was actually rendered.
    std::size_t renderCount() const { return m_renderCount; }

  private:
    Render m_render;
    std::size_t m_renderCount = 0;
    std::uint64_t m_frame = 0;
    LruCache<TextKey, TextTexture, TextKeyHash> m_cache;
};

}  // namespace kunai
