#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <utility>

#include "app/sdl/lru_cache.h"
#include "app/sdl/painter.h"
#include "app/sdl/text_cache.h"

namespace kunai {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float size = 28;  // canvas units
    SDL_Color colour{255, 255, 255, 255};
    bool bold = true;
    // A dark rim around the glyphs, as casual games letter their counters; 0 for none.
    float outline = 0;
    SDL_Color outlineColour{40, 30, 60, 255};
    TextAlign align = TextAlign::Center;
};

// Draws UTF-8 text (Hangul included) with NanumGothic, or DejaVu Sans where Nanum is missing. Fonts
// are opened once per pixel size; rendered text goes through the text cache.
class TextRenderer {
  public:
    explicit TextRenderer(Painter& painter, std::size_t cacheCapacity = 512);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool hasFont() const { return !m_regularPath.empty(); }
    // Draws `text` with its vertical middle at `anchor.y`; `anchor.x` is the left edge, centre or
    // right edge as the style aligns. Returns the drawn width in canvas units.
    float Draw(std::string_view text, SDL_FPoint anchor, const TextStyle& style);
    // Shrinks the size until the text fits `maxWidth`, then draws it.
    float DrawFitted(std::string_view text, SDL_FPoint anchor, TextStyle style, float maxWidth);
    float Measure(std::string_view text, const TextStyle& style);

    // Whether the regular font has a glyph for every character of `text`, so none shows as a box.
    bool HasGlyphs(std::string_view text);

    const TextCache& cache() const { return m_cache; }
    // Ends a frame: texts not drawn for a while are let go.
    void EndFrame() { m_cache.EndFrame(); }

  private:
    TTF_Font* Font(int pixelSize, bool bold, int outline);
    TextTexture RenderText(const TextKey& key);
    TextKey KeyFor(std::string_view text, const TextStyle& style, SDL_Color colour, int outline) const;

    Painter& m_painter;
    std::string m_regularPath;
    std::string m_boldPath;
    // Open fonts by pixel size, outline and weight; a window resize brings a new set of sizes.
    static constexpr std::size_t kFontCapacity = 48;
    LruCache<int, TTF_Font*> m_fonts;
    TextCache m_cache;
};

}  // namespace kunai
