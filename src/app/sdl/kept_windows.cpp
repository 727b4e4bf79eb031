/*
 * Keeps the pixels of windows drawn in earlier frames, each with a key of bytes recording what it
 * was drawn from. AppendDrawnState writes a widget tree into such a key; Holds tells whether the
 * kept pixels still match, CopyTo puts them back into a frame and Keep stores newly drawn ones.
 * Holds and Keep mark a window as used, and EndFrame, due once after each frame, drops those left
 * unmarked.
 */
#include "app/sdl/kept_windows.h"

#include <cstring>
#include <type_traits>

#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {
namespace {

// Raw bytes go in, so equality is of bits: 0.0 and -0.0 count as different.
template <class T>
void Append(std::string& key, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Append(std::string& key, const std::string& text) {
    // The length comes first so that neighbouring texts cannot run together: "ab", "c" and "a",
    // "bc" would otherwise give the same bytes.
    Append(key, text.size());
    key += text;
}

void Append(std::string& key, const Color& c) {
    for (const float channel : {c.r, c.g, c.b, c.a})
        Append(key, channel);
}

}  // namespace

// Whatever drawing reads from a widget must be added here, or a change to it leaves the old pixels
// in use. An inactive widget adds only its flag, so changes beneath it do not alter the key.
void AppendDrawnState(const Widget& widget, std::string& key) {
    Append(key, widget.activeSelf());
    if (!widget.activeSelf())
        return;
    const HudRect rect = widget.canvasRect();
    Append(key, widget.kind());
    Append(key, widget.style);
    Append(key, widget.alpha);
    for (const float v : {rect.min.x, rect.min.y, rect.size.x, rect.size.y})
        Append(key, v);
    // The kind, already in the key, tells which fields follow, and the casts rely on it matching
    // the widget's class.
    switch (widget.kind()) {
        case WidgetKind::Text: {
            const auto& text = static_cast<const Text&>(widget);
            Append(key, text.text);
            Append(key, text.color);
            Append(key, text.fontSize);
            Append(key, text.alignment);
            break;
        }
        case WidgetKind::Image: {
            const auto& image = static_cast<const Image&>(widget);
            Append(key, image.sprite);
            Append(key, image.tint);
            Append(key, image.fillDirection);
            Append(key, image.fillAmount());
            break;
        }
        case WidgetKind::Button: {
            const auto& button = static_cast<const Button&>(widget);
            Append(key, button.sprite);
            Append(key, button.tint);
            Append(key, button.interactable);
            Append(key, button.pressed());
            break;
        }
        case WidgetKind::Slider: {
            const auto& slider = static_cast<const Slider&>(widget);
            Append(key, slider.value());
            Append(key, slider.fillColor);
            Append(key, slider.backgroundColor);
            break;
        }
        case WidgetKind::Canvas:
        case WidgetKind::Panel:
        case WidgetKind::List:
            break;
    }
    Append(key, widget.clipsChildren());
    // The count fixes where each widget's children end, so the same widgets nested differently
    // give different keys.
    Append(key, widget.childCount());
    for (std::size_t i = 0; i < widget.childCount(); ++i)
        AppendDrawnState(widget.child(i), key);
}

bool KeptWindows::Holds(const Widget* window, const Key& key, const SDL_Rect& face) {
    const auto found = m_windows.find(window);
    if (found == m_windows.end())
        return false;
    // Marked even when the answer is false, so the entry lasts until EndFrame and Keep can reuse
    // it.
    found->second.drawn = true;
    return SDL_RectEquals(&found->second.face, &face) && found->second.key == key;
}

// Replaces what was kept for this window. The face must lie within the frame, whose pixels must be
// 4 bytes each.
void KeptWindows::Keep(const Widget* window, Key key, const SDL_Surface& frame, const SDL_Rect& face) {
    Kept& kept = m_windows[window];
    kept.key = std::move(key);
    kept.face = face;
    kept.drawn = true;
    kept.pixels.resize(static_cast<std::size_t>(face.w) * static_cast<std::size_t>(face.h));
    // Rows are copied singly because the frame's pitch may exceed the face's width, while kept
    // rows are packed. With pitch 2560, a face at (10, 5) starts at byte 12840.
    for (int y = 0; y < face.h; ++y)
        std::memcpy(&kept.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(face.w)],
                    static_cast<const Uint8*>(frame.pixels) + (face.y + y) * frame.pitch + face.x * 4,
                    static_cast<std::size_t>(face.w) * sizeof(Uint32));
}

// Writes to the position the face was kept from, so the frame needs the same layout as then; a
// window not kept leaves it untouched.
void KeptWindows::CopyTo(const Widget* window, SDL_Surface& frame) const {
    const auto found = m_windows.find(window);
    if (found == m_windows.end())
        return;
    const Kept& kept = found->second;
    for (int y = 0; y < kept.face.h; ++y)
        std::memcpy(static_cast<Uint8*>(frame.pixels) + (kept.face.y + y) * frame.pitch + kept.face.x * 4,
                    &kept.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(kept.face.w)],
                    static_cast<std::size_t>(kept.face.w) * sizeof(Uint32));
}

void KeptWindows::EndFrame() {
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (!it->second.drawn) {
            // erase already returns the next entry, so only the surviving branch advances.
            it = m_windows.erase(it);
            continue;
        }
        it->second.drawn = false;
        ++it;
    }
}

}  // namespace kunai
