#include "app/sdl/hud_renderer.h"

#include <algorithm>
#include <cmath>

#include "app/sdl/canvas_fit.h"
#include "app/sdl/colour.h"
#include "app/sdl/icons.h"
#include "app/sdl/ui_style.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {
namespace {

static_assert(Hud::kReferenceSize.x == kCanvasWidth && Hud::kReferenceSize.y == kCanvasHeight);

SDL_Color ToSdl(Color c, float alpha = 1) {
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

SDL_FRect ToSdl(const HudRect& r) {
    return {r.min.x, r.min.y, r.size.x, r.size.y};
}

float Luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Marks of something new or affordable: "shopAlert", "upgradeAlert", "stageNew", "newNotice", ….
bool IsAlertDot(const Widget& widget) {
    const std::string& name = widget.name();
    return name.ends_with("Alert") || name.ends_with("alert") || name.ends_with("New") ||
           name.starts_with("new");
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// A button the layout leaves white takes the game's colour for what it does: red to close or
// refuse, green to buy, hire or take, blue for everything else.
SDL_Color ButtonFace(const Button& button, SDL_Color tint) {
    if (tint.r != 255 || tint.g != 255 || tint.b != 255)
        return tint;
    const std::string& name = button.name();
    SDL_Color face{79, 143, 224, tint.a};
    if (Contains(name, "lose") || name == "No")
        face = {226, 75, 75, tint.a};
    else if (Contains(name, "hire") || Contains(name, "uy") || Contains(name, "Get") || name == "Ok" ||
             Contains(name, "Open") || Contains(name, "Reward") || Contains(name, "pgrade") ||
             name == "Ready")
        face = {89, 194, 91, tint.a};
    return face;
}

}  // namespace

void HudRenderer::Draw(Hud& hud) {
    DrawWidget(hud.canvas(), 1);
}

void HudRenderer::DrawWidget(const Widget& widget, float alpha) {
    if (!widget.activeSelf())
        return;
    alpha *= std::clamp(widget.alpha, 0.0f, 1.0f);
    if (alpha <= 0.004f)
        return;
    const SDL_FRect rect = ToSdl(widget.canvasRect());
    switch (widget.kind()) {
        case WidgetKind::Image:
            DrawImage(static_cast<const Image&>(widget), rect, alpha);
            break;
        case WidgetKind::Button:
            DrawButton(static_cast<const Button&>(widget), rect, alpha);
            break;
        case WidgetKind::Text:
            DrawText(static_cast<const Text&>(widget), rect, alpha);
            break;
        case WidgetKind::Slider: {
            const auto& slider = static_cast<const Slider&>(widget);
            ui_style::Gauge(m_painter, rect, slider.value(), ToSdl(slider.fillColor, alpha),
                            ToSdl(slider.backgroundColor, alpha));
            break;
        }
        case WidgetKind::Canvas:
        case WidgetKind::Panel:
        case WidgetKind::List:
            break;
    }
    const bool clip = widget.clipsChildren();
    if (clip)
        m_painter.PushClip(rect);
    for (std::size_t i = 0; i < widget.childCount(); ++i)
        DrawWidget(widget.child(i), alpha);
    if (clip)
        m_painter.PopClip();
}

void HudRenderer::DrawSpriteIcon(const std::string& sprite, const SDL_FRect& rect, SDL_Color tint) {
    const SpriteLook& look = m_sprites.Find(sprite);
    const float size = std::min(rect.w, rect.h) * 0.8f;
    const SDL_Color colour =
        Mix(look.colour, tint, tint.r == 255 && tint.g == 255 && tint.b == 255 ? 0 : 0.5f);
    DrawIcon(m_painter, look.shape, {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, size,
             WithAlpha(colour, tint.a / 255.0f), WithAlpha(look.accent, tint.a / 255.0f));
}

void HudRenderer::DrawImage(const Image& image, const SDL_FRect& rect, float alpha) {
    const SDL_Color tint = ToSdl(image.tint, alpha);
    if (IsAlertDot(image)) {
        ui_style::AlertDot(m_painter, {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f},
                           std::max(8.0f, std::min(rect.w, rect.h) * 0.5f - 3));
        return;
    }
    const float fill = image.fillAmount();
    if (image.fillDirection == FillDirection::Radial) {
        m_painter.FillPie({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, std::min(rect.w, rect.h) * 0.5f,
                          0, fill, tint);
        return;
    }
    SDL_FRect shown = rect;
    switch (image.fillDirection) {
        case FillDirection::LeftToRight:
            shown.w *= fill;
            break;
        case FillDirection::RightToLeft:
            shown.x += rect.w * (1 - fill);
            shown.w *= fill;
            break;
        case FillDirection::BottomToTop:
            shown.y += rect.h * (1 - fill);
            shown.h *= fill;
            break;
        case FillDirection::TopToBottom:
            shown.h *= fill;
            break;
        case FillDirection::None:
        case FillDirection::Radial:
            break;
    }
    if (shown.w <= 0.5f || shown.h <= 0.5f)
        return;
    const SpriteLook* look = image.sprite.empty() ? nullptr : &m_sprites.Find(image.sprite);
    if (look && !look->shape.empty()) {
        DrawSpriteIcon(image.sprite, rect, tint);
        return;
    }
    // A plain image is a surface: big ones are panels, thin ones bars, the rest rounded tiles.
    const bool filled = image.fillDirection != FillDirection::None;
    if (filled) {
        m_painter.PushClip(shown);
        m_painter.FillRoundedRect(rect, std::min(rect.h, rect.w) * 0.5f, Shade(tint, 1.2f),
                                  Shade(tint, 0.85f));
        m_painter.PopClip();
    } else if (rect.w >= kCanvasWidth && rect.h >= kCanvasHeight) {
        // Covers and dimming behind popups fill the screen edge to edge.
        m_painter.FillRect(rect, tint);
    } else if (tint.a < 250) {
        // See-through surfaces (counter backs, overlays) are flat, with no shadow.
        m_painter.FillRoundedRect(rect, std::min(rect.w, rect.h) * 0.3f, tint);
    } else if (rect.w >= 160 && rect.h >= 100) {
        ui_style::Panel(m_painter, rect, tint, 26);
    } else {
        const float radius = std::min({rect.w, rect.h}) * 0.3f;
        m_painter.FillRoundedRect(rect, radius, Shade(tint, 1.1f), Shade(tint, 0.92f));
    }
}

void HudRenderer::DrawButton(const Button& button, const SDL_FRect& rect, float alpha) {
    const SDL_Color tint = ButtonFace(button, ToSdl(button.tint, alpha));
    ui_style::Button(m_painter, rect, tint, button.pressed(), button.interactable);
    if (!button.sprite.empty()) {
        const float depth = std::clamp(rect.h * 0.08f, 3.0f, 8.0f);
        const float sink = button.pressed() ? depth * 0.75f : 0;
        const float side = std::min(rect.w, rect.h - depth) * 0.78f;
        const SDL_FRect icon{rect.x + (rect.w - side) * 0.5f, rect.y + sink + (rect.h - depth - side) * 0.5f,
                             side, side};
        if (!m_sprites.Find(button.sprite).shape.empty())
            DrawSpriteIcon(button.sprite, icon, {255, 255, 255, static_cast<Uint8>(255 * alpha)});
    }
}

void HudRenderer::DrawText(const Text& text, const SDL_FRect& rect, float alpha) {
    if (text.text.empty())
        return;
    TextStyle style;
    style.size = static_cast<float>(text.fontSize);
    style.colour = ToSdl(text.color, alpha);
    style.bold = true;
    style.outline = Luminance(text.color) > 0.6f ? std::max(1.5f, style.size * 0.08f) : 0;
    float x = rect.x + rect.w * 0.5f;
    style.align = TextAlign::Center;
    if (text.alignment == TextAlignment::Left) {
        style.align = TextAlign::Left;
        x = rect.x;
    } else if (text.alignment == TextAlignment::Right) {
        style.align = TextAlign::Right;
        x = rect.x + rect.w;
    }
    // A button's label sinks with its face.
    float sink = 0;
    if (const Widget* parent = text.parent();
        parent && parent->kind() == WidgetKind::Button && static_cast<const Button*>(parent)->pressed())
        sink = std::clamp(parent->canvasRect().size.y * 0.06f, 2.0f, 6.0f);
    const float maxWidth = rect.w > 1 ? rect.w : kCanvasWidth;
    m_text.DrawFitted(text.text, {x, rect.y + rect.h * 0.5f + sink}, style, maxWidth);
}

}  // namespace kunai
