/*
 * Keeps rendered text by its TextKey and stamps an entry with the current frame whenever it is
 * asked for. Get calls the render callback on a miss; EndFrame advances the frame count and drops
 * what has been idle too long.
 */
#include "app/sdl/text_cache.h"

#include <cstdint>

namespace kunai {

std::size_t TextKeyHash::operator()(const TextKey& key) const {
    // The hash covers the same fields as TextKey's operator==, so equal keys hash alike.
    std::size_t hash = std::hash<std::string>{}(key.text);
    // 64 bits wide also where std::size_t has 32 (the browser build).
    const std::uint64_t style = (static_cast<std::uint64_t>(key.pixelSize) << 40) ^
                                (static_cast<std::uint64_t>(key.colour.r) << 32) ^ (key.colour.g << 24) ^
                                (key.colour.b << 16) ^ (key.colour.a << 8) ^ (key.bold ? 1u : 0u) ^
                                (static_cast<std::uint64_t>(key.outline) << 1);
    return hash ^ static_cast<std::size_t>(style + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
}

TextCache::TextCache(std::size_t capacity, Render render)
    : m_render(std::move(render)), m_cache(capacity, [](TextTexture& entry) {
          // Empty or failed renders are held as entries with no texture.
          if (entry.texture)
              SDL_DestroyTexture(entry.texture);
      }) {}

const TextTexture& TextCache::Get(const TextKey& key) {
    TextTexture& entry = m_cache.GetOrCreate(key, [&] {
        ++m_renderCount;
        return m_render(key);
    });
    entry.lastFrame = m_frame;
    return entry;
}

void TextCache::EndFrame() {
    ++m_frame;
    // An entry last used in frame 10 survives until the count reaches 611, as 10 + 600 must be
    // less than it.
    m_cache.DropOldestWhile(
        [this](const TextTexture& entry) { return entry.lastFrame + kIdleFrames < m_frame; });
}

}  // namespace kunai
