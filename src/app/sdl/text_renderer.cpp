/*
 * Draws and measures text given in canvas units by rendering it at the window's pixel size.
 * Measure and Draw build a key with KeyFor and ask the text cache, which on a miss calls
 * RenderText, which takes its font from the font cache through Font. Widths are divided by the
 * painter's scale on the way out, so callers stay in canvas units. The object must be destroyed
 * before SDL_ttf shuts down, since its cached fonts are closed then.
 */
#include "app/sdl/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/log.h"

namespace kunai {
namespace {

// Returns the first path that exists, or an empty string. The error_code overload keeps an
// unreadable folder from throwing.
std::string FirstExisting(std::initializer_list<const char*> paths) {
    for (const char* path : paths)
        if (std::error_code ignored; std::filesystem::exists(path, ignored))
            return path;
    return {};
}

}  // namespace

TextRenderer::TextRenderer(Painter& painter, std::size_t cacheCapacity)
    : m_painter(painter),
      m_fonts(kFontCapacity,
              [](TTF_Font*& font) {
                  if (font)
                      TTF_CloseFont(font);
              }),
      m_cache(cacheCapacity, [this](const TextKey& key) { return RenderText(key); }) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Error(std::string("font system: ") + TTF_GetError());
    m_regularPath = FirstExisting({"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                                   "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    m_boldPath = FirstExisting({"/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    // Without a bold file, bold text is drawn in the regular face instead of vanishing.
    if (m_boldPath.empty())
        m_boldPath = m_regularPath;
    if (m_regularPath.empty())
        Log::Error("no font found: install fonts-nanum or fonts-dejavu-core");
}

TextRenderer::~TextRenderer() = default;

// Packs size, outline and weight into one integer: 28 pixels, outline 3 and bold give 7168 + 6 + 1
// = 7175. The outline has seven bits, so it must stay below 128 or it would run into the size. A
// font that fails to open is cached as null, so the error is not logged on each call while that
// entry is held.
TTF_Font* TextRenderer::Font(int pixelSize, bool bold, int outline) {
    // Rendered text keeps no reference to its font, so an evicted font can close at once.
    const int key = (pixelSize << 8) | (outline << 1) | (bold ? 1 : 0);
    return m_fonts.GetOrCreate(key, [&]() -> TTF_Font* {
        if (!hasFont())
            return nullptr;
        TTF_Font* font = TTF_OpenFont((bold ? m_boldPath : m_regularPath).c_str(), pixelSize);
        if (!font)
            Log::Error(std::string("cannot open font: ") + TTF_GetError());
        else if (outline > 0)
            TTF_SetFontOutline(font, outline);
        return font;
    });
}

TextTexture TextRenderer::RenderText(const TextKey& key) {
    // Empty text skips the font, as SDL_ttf treats zero-width text as an error.
    TTF_Font* font = key.text.empty() ? nullptr : Font(key.pixelSize, key.bold, key.outline);
    if (!font)
        return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.text.c_str(), key.colour);
    if (!surface)
        return {};
    TextTexture result{SDL_CreateTextureFromSurface(m_painter.renderer(), surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    return result;
}

TextKey TextRenderer::KeyFor(std::string_view text, const TextStyle& style, SDL_Color colour,
                             int outline) const {
    // A style size of 28 at scale 1.5 gives 42 pixels. The lower bound of 4 keeps a tiny window
    // from asking for a zero-sized font.
    const int pixelSize = std::max(4, static_cast<int>(std::lround(style.size * m_painter.fit().scale)));
    // Alpha is applied when drawing, so that fading text does not fill the cache with copies.
    return {std::string(text), pixelSize, {colour.r, colour.g, colour.b, 255}, style.bold, outline};
}

float TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    // The same key as the body in Draw, so measuring first and then drawing at that size renders
    // the text once. The rim is not part of the width.
    const TextTexture& entry = m_cache.Get(KeyFor(text, style, style.colour, 0));
    return entry.width / m_painter.fit().scale;
}

float TextRenderer::Draw(std::string_view text, SDL_FPoint anchor, const TextStyle& style) {
    const float scale = m_painter.fit().scale;
    const int outline =
        style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * scale))) : 0;
    const TextTexture& body = m_cache.Get(KeyFor(text, style, style.colour, 0));
    if (!body.texture)
        return 0;
    const float width = body.width / scale;
    float left = anchor.x;
    if (style.align == TextAlign::Center)
        left -= width * 0.5f;
    else if (style.align == TextAlign::Right)
        left -= width;
    const SDL_FPoint topLeft = m_painter.fit().ToPixels({left, anchor.y});
    // `topLeft.y` is still the anchor's height here; half the texture's height moves the text up
    // so that its middle sits on the anchor.
    const float top = topLeft.y - body.height * 0.5f;
    // Text a window drawn later covers whole is not copied.
    if (m_painter.Occluded(std::floor(topLeft.x) - outline - 1, std::floor(top) - outline - 1,
                           std::ceil(topLeft.x + body.width) + outline + 1,
                           std::ceil(top + body.height) + outline + 1))
        return width;
    // The rim goes down first so that the body covers its inner part.
    if (outline > 0) {
        // `body` is used again below, so this second lookup must not evict it: the cache needs
        // room for at least two entries.
        const TextTexture& rim = m_cache.Get(KeyFor(text, style, style.outlineColour, outline));
        if (rim.texture) {
            // An outlined render is larger by `outline` pixels on each side, so it starts that
            // much further left and up to line up with the body.
            const SDL_FRect dst{topLeft.x - outline, top - outline, static_cast<float>(rim.width),
                                static_cast<float>(rim.height)};
            // The two alphas multiply, so the rim fades with its text: a rim of 255 under text of
            // 128 is drawn at 128.
            SDL_SetTextureAlphaMod(rim.texture, style.outlineColour.a * style.colour.a / 255);
            SDL_RenderCopyF(m_painter.renderer(), rim.texture, nullptr, &dst);
        }
    }
    const SDL_FRect dst{topLeft.x, top, static_cast<float>(body.width), static_cast<float>(body.height)};
    // Set at each draw because texts that differ just in alpha share one texture, which still
    // carries the last alpha used.
    SDL_SetTextureAlphaMod(body.texture, style.colour.a);
    SDL_RenderCopyF(m_painter.renderer(), body.texture, nullptr, &dst);
    return width;
}

bool TextRenderer::HasGlyphs(std::string_view text) {
    // Any size would do, as glyph coverage belongs to the font file; a fixed one keeps this to a
    // single cached font.
    TTF_Font* font = Font(16, false, 0);
    if (!font)
        return false;
    // Decodes UTF-8 by hand; a malformed sequence counts as missing.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Refuses a stray continuation byte or a sequence cut off by the end of the text, before
        // the bytes after the lead are read.
        if (length == 0 || i + length > text.size())
            return false;
        // The mask keeps the lead byte's payload, four bits for a length of 3. For EA B0 80 that
        // gives 0xA, then 0x2B0, then 0xAC00, the syllable 가.
        Uint32 code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Spaces and control characters such as line breaks need no glyph.
        if (code > ' ' && !TTF_GlyphIsProvided32(font, code))
            return false;
        i += length;
    }
    return true;
}

float TextRenderer::DrawFitted(std::string_view text, SDL_FPoint anchor, TextStyle style, float maxWidth) {
    const float width = Measure(text, style);
    // Shrunk sizes snap to whole canvas units, so that changing texts do not open a font per width.
    if (width > maxWidth && width > 0)
        style.size = std::max(8.0f, std::floor(style.size * maxWidth / width));
    return Draw(text, anchor, style);
}

}  // namespace kunai
