/*
 * Draws the widget tree depth first, parents under their children, multiplying alpha on the way
 * down. Two shortcuts save work when drawing straight into a surface. MarkOccluders, called before
 * the field is drawn, tells the painter which pixels opaque popup windows will cover; each mark is
 * lifted when its window's turn comes in DrawWidget. DrawWindow can then copy a window's face from
 * an earlier frame if nothing that shapes it has changed. The marking has to predict exactly what
 * the drawing does, so the two sides must be changed together.
 */
#include "app/sdl/hud_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/sdl/canvas_fit.h"
#include "app/sdl/colour.h"
#include "app/sdl/effect_painter.h"
#include "app/sdl/figure_painter.h"
#include "app/sdl/hud_look.h"
#include "app/sdl/icons.h"
#include "app/sdl/ui_style.h"
#include "game/hud/drawn_body.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {
namespace {

// Widget rectangles are used as canvas units with no conversion, which holds while both sizes
// agree.
static_assert(Hud::kReferenceSize.x == kCanvasWidth && Hud::kReferenceSize.y == kCanvasHeight);

SDL_Color ToSdl(Color c, float alpha = 1) {
    // Adding 0.5 rounds to the nearest value instead of cutting off: 0.5 becomes 128. Out-of-range
    // input is clamped first, as the cast could not hold it.
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

SDL_FRect ToSdl(const HudRect& r) {
    return {r.min.x, r.min.y, r.size.x, r.size.y};
}

// Brightness as the eye weighs it, from 0 to 1 as the weights add up to 1; alpha plays no part.
// DrawText uses it to choose outlines and ink.
float Luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

SDL_FPoint Centre(const SDL_FRect& r) {
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

bool HasText(const Widget& widget) {
    // Looks at direct children only; a hidden or empty text does not count as a label.
    for (std::size_t i = 0; i < widget.childCount(); ++i)
        if (const Widget& child = widget.child(i); child.kind() == WidgetKind::Text && child.activeSelf() &&
                                                   !static_cast<const Text&>(child).text.empty())
            return true;
    return false;
}

constexpr SDL_Color kTextInk{70, 52, 96, 255};

// Whether a text sits on a popup's window, a list card or a slot, with no other button between.
bool OnLightSurface(const Widget& text) {
    for (const Widget* up = text.parent(); up; up = up->parent()) {
        // The nearest button decides before anything further up, so a label on a coloured button
        // inside a popup is not taken for text on the window.
        if (up->kind() == WidgetKind::Button)
            return up->style == WidgetStyle::SlotButton;
        if (up->style == WidgetStyle::PopupWindow || up->style == WidgetStyle::ListCard)
            return true;
    }
    return false;
}

// Canvas units around a widget's rectangle that its drawing may reach: shadows, rims, a title's ribbon,
// a hint's tip.
constexpr float kOverdraw = 48;

// Where a shown widget and its subtree may draw, in canvas units; none when that has no bound (a text
// with no width to fit is drawn as wide as it is).
std::optional<SDL_FRect> DrawnBounds(const Widget& widget) {
    // An empty rectangle means nothing is drawn, as opposed to nullopt, which means the extent is
    // unknown.
    if (!widget.activeSelf())
        return SDL_FRect{0, 0, 0, 0};
    const SDL_FRect rect = ToSdl(widget.canvasRect());
    float grow = kOverdraw;
    if (widget.kind() == WidgetKind::Text) {
        if (rect.w <= 1)
            return std::nullopt;
        // Glyphs may stand taller than the rectangle they are centred in, so a text's margin grows
        // with its font size.
        grow += static_cast<float>(static_cast<const Text&>(widget).fontSize);
    }
    SDL_FRect bounds{rect.x - grow, rect.y - grow, rect.w + grow * 2, rect.h + grow * 2};
    for (std::size_t i = 0; i < widget.childCount(); ++i) {
        const std::optional<SDL_FRect> child = DrawnBounds(widget.child(i));
        // One unbounded descendant makes the whole subtree unbounded, and the caller then has to
        // draw it.
        if (!child)
            return std::nullopt;
        // Hidden children come back empty and are left out, or their origin at 0, 0 would stretch
        // the bounds to the canvas corner.
        if (child->w > 0 && child->h > 0)
            SDL_UnionFRect(&bounds, &*child, &bounds);
    }
    return bounds;
}

bool Inside(const SDL_FRect& inner, const SDL_FRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

// Figures and effects are held just for this walk, so that widgets can find the ones anchored to
// them.
void HudRenderer::Draw(Hud& hud, const FieldScene* field) {
    if (field) {
        m_figures = field->hudFigures;
        m_effects = field->hudEffects;
    }
    DrawWidget(hud.canvas(), 1);
    m_figures = {};
    m_effects = {};
    // What is left belongs to windows whose turn never came, for example inside a child skipped as
    // scrolled out. Such a mark would go on hiding pixels in later drawing.
    for (const auto& [window, pixels] : m_occluders)
        m_painter.RemoveOccluder(pixels);
    m_occluders.clear();
    m_kept.EndFrame();
}

void HudRenderer::MarkOccluders(Hud& hud) {
    // Without a surface to fill directly nothing is marked, and the HUD is simply drawn over the
    // field.
    if (!m_painter.directTarget())
        return;
    FindOccluders(hud.canvas(), 1, m_painter.clip());
    for (const auto& [window, pixels] : m_occluders)
        m_painter.AddOccluder(pixels);
}

// The conditions are DrawWidget's, DrawImage's and ui_style::Panel's: a popup window's face is its rect
// less 4 units all round, a rounded rectangle filled row by row in opaque colours when the window's tint
// is opaque; between its corners' arcs every row spans it whole.
void HudRenderer::FindOccluders(const Widget& widget, float alpha, SDL_Rect clip) {
    if (!widget.activeSelf())
        return;
    // The same product and cut-off as in DrawWidget: a window marked here but not drawn there
    // would leave a hole in the field.
    alpha *= std::clamp(widget.alpha, 0.0f, 1.0f);
    if (alpha <= 0.004f)
        return;
    const SDL_FRect rect = ToSdl(widget.canvasRect());
    const CanvasFit& fit = m_painter.fit();
    if (widget.kind() == WidgetKind::Image && widget.style == WidgetStyle::PopupWindow &&
        ToSdl(static_cast<const Image&>(widget).tint, alpha).a == 255) {
        // Shrinks to pixels that are surely covered. With a window at 60, 200 of 600 × 400, scale
        // 1 and no offset, the face is 64, 204 of 592 × 392 and the corner 26. That gives a = (64,
        // 230) and b = (656, 570), so covered starts at 65, 231 and measures 590 × 338: the rows
        // between the corner arcs, a pixel in from the edges.
        const float radius = std::min(30.0f, std::min(rect.w, rect.h) * 0.5f);
        const SDL_FRect face{rect.x + 4, rect.y + 4, rect.w - 8, rect.h - 8};
        const float corner = std::clamp(std::max(0.0f, radius - 4), 0.0f, std::min(face.w, face.h) * 0.5f);
        const SDL_FPoint a = fit.ToPixels({face.x, face.y + corner});
        const SDL_FPoint b = fit.ToPixels({face.x + face.w, face.y + face.h - corner});
        const SDL_Rect covered{static_cast<int>(std::ceil(a.x)) + 1, static_cast<int>(std::ceil(a.y)) + 1,
                               static_cast<int>(std::floor(b.x)) - static_cast<int>(std::ceil(a.x)) - 2,
                               static_cast<int>(std::floor(b.y)) - static_cast<int>(std::ceil(a.y)) - 2};
        SDL_Rect inside;
        if (face.w > 0 && face.h > 0 && SDL_IntersectRect(&covered, &clip, &inside))
            m_occluders.push_back({&widget, inside});
    }
    if (widget.clipsChildren()) {
        // As Painter::PushClip cuts it.
        const SDL_FPoint a = fit.ToPixels({rect.x, rect.y});
        const SDL_FPoint b = fit.ToPixels({rect.x + rect.w, rect.y + rect.h});
        const SDL_Rect pixels{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                              static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                              static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
        // The clip is this call's own copy, so narrowing it affects the subtree and not the
        // siblings. With nothing left of it, no window further down can cover a pixel.
        if (!SDL_IntersectRect(&pixels, &clip, &clip))
            return;
    }
    for (std::size_t i = 0; i < widget.childCount(); ++i)
        FindOccluders(widget.child(i), alpha, clip);
}

void HudRenderer::DrawAnchoredEffects(const Widget& anchor) {
    for (const HudEffect& shown : m_effects) {
        // Matches the very widget, not its descendants; those find their own effects when they are
        // drawn.
        if (shown.anchor != &anchor)
            continue;
        const HudRect rect = anchor.canvasRect();
        const float unit = shown.scale * anchor.canvasScale().y;
        // The effects draw their burst a little above the ground point: it sits below the centre.
        DrawFieldEffect(m_painter, shown.effect,
                        {rect.min.x + rect.size.x * 0.5f,
                         rect.min.y + rect.size.y * 0.5f + unit * shown.effect.size * 0.4f},
                        unit);
    }
}

void HudRenderer::DrawAnchoredFigures(const Widget& anchor, float alpha) {
    for (const HudFigure& shown : m_figures) {
        if (shown.anchor != &anchor)
            continue;
        const HudRect rect = anchor.canvasRect();
        FieldPoint feet;
        // Follows the anchor's canvas scale, so the figure grows and shrinks with a scaled popup.
        feet.unit = shown.scale * anchor.canvasScale().y;
        feet.visible = true;
        // The figure stands centred on the anchor: its feet below the centre by half its height.
        const float height = feet.unit * std::max(shown.figure.look.size, drawn_figure::kMinimumSize) *
                             drawn_figure::kFigureHeight;
        feet.canvas = {rect.min.x + rect.size.x * 0.5f, rect.min.y + rect.size.y * 0.5f + height * 0.5f};
        // Copied because its alpha is replaced by the widget's, which makes the figure fade with
        // the popup it stands in.
        FieldFigure figure = shown.figure;
        figure.tint.a = static_cast<Uint8>(255 * alpha);
        DrawFigure(m_painter, m_text, figure, feet, feet);
    }
}

void HudRenderer::DrawWidget(const Widget& widget, float alpha) {
    if (!widget.activeSelf())
        return;
    alpha *= std::clamp(widget.alpha, 0.0f, 1.0f);
    if (alpha <= 0.004f)
        return;
    // A window's own turn: what comes from here on is drawn over it.
    for (auto it = m_occluders.begin(); it != m_occluders.end(); ++it)
        if (it->first == &widget) {
            // Copied out before the erase, which invalidates the iterator.
            const SDL_Rect face = it->second;
            // Has to go before the window is drawn, or the mark would keep the window off its own
            // face.
            m_painter.RemoveOccluder(face);
            m_occluders.erase(it);
            DrawWindow(widget, alpha, face);
            return;
        }
    DrawWidgetAndChildren(widget, alpha);
}

bool HudRenderer::ShowsFieldOver(const Widget& widget) const {
    // Anchors may sit anywhere in the subtree. Figures and effects are not part of the kept
    // window's key or of DrawnBounds, so both shortcuts must step aside where one is shown.
    for (const HudFigure& shown : m_figures)
        if (shown.anchor && shown.anchor->IsSelfOrDescendantOf(widget))
            return true;
    for (const HudEffect& shown : m_effects)
        if (shown.anchor && shown.anchor->IsSelfOrDescendantOf(widget))
            return true;
    return false;
}

// Takes one of three ways: a plain draw when there is no surface or a figure or effect shows on
// the window, a copy of the kept face when the key matches, or a full draw whose face is then kept
// for later frames.
void HudRenderer::DrawWindow(const Widget& window, float alpha, const SDL_Rect& face) {
    SDL_Surface* frame = m_painter.directTarget();
    if (!frame || ShowsFieldOver(window)) {
        DrawWidgetAndChildren(window, alpha);
        return;
    }
    // Besides the subtree: the alpha it is drawn with, the canvas fit, the clip, the frame's size and
    // the faces of the windows above it, which its turn leaves out.
    KeptWindows::Key key;
    AppendDrawnState(window, key);
    const CanvasFit& fit = m_painter.fit();
    const SDL_Rect clip = m_painter.clip();
    // Appended as raw bytes, so the slightest change in a value, such as one step of a fade, gives
    // another key and a fresh drawing.
    for (const float v : {alpha, fit.scale, fit.viewport.x, fit.viewport.y, fit.viewport.w, fit.viewport.h})
        key.append(reinterpret_cast<const char*>(&v), sizeof v);
    std::vector<SDL_Rect> rects{clip, {0, 0, frame->w, frame->h}};
    // Parts of the face hidden under later windows are not drawn, so pixels kept under one set of
    // marks would be wrong under another.
    rects.insert(rects.end(), m_painter.occluders().begin(), m_painter.occluders().end());
    key.append(reinterpret_cast<const char*>(rects.data()), rects.size() * sizeof(SDL_Rect));
    if (m_kept.Holds(&window, key, face)) {
        // Everything outside the face is drawn as ever; the face comes from the kept pixels.
        m_painter.AddOccluder(face);
        // A child drawn wholly within the face is not drawn at all; a pixel in from its edges.
        const CanvasFit& fit = m_painter.fit();
        const SDL_FPoint a = fit.ToCanvas({static_cast<float>(face.x + 1), static_cast<float>(face.y + 1)});
        const SDL_FPoint b =
            fit.ToCanvas({static_cast<float>(face.x + face.w - 1), static_cast<float>(face.y + face.h - 1)});
        // Tells the walk below which children it may skip. The inset of one pixel keeps children
        // that touch the face's edge among the drawn ones.
        m_within = SDL_FRect{a.x, a.y, b.x - a.x, b.y - a.y};
        DrawWidgetAndChildren(window, alpha);
        m_within.reset();
        // The painter's queue goes first, then SDL's own batch. Both have to reach the surface
        // before the copy, or late drawing would land on top of the kept pixels; the mark also
        // stays until then.
        m_painter.Flush();
        SDL_RenderFlush(m_painter.renderer());
        m_painter.RemoveOccluder(face);
        m_kept.CopyTo(&window, *frame);
        ++m_keptCopied;
        return;
    }
    DrawWidgetAndChildren(window, alpha);
    // Same order as above: the surface must hold the finished window before its pixels are read.
    m_painter.Flush();
    SDL_RenderFlush(m_painter.renderer());
    m_kept.Keep(&window, std::move(key), *frame, face);
}

// Paints the widget itself, then figures and effects anchored to it, then its children on top. The
// clip is set after the widget's own drawing, so it cuts the children but not the widget's rim or
// its figures.
void HudRenderer::DrawWidgetAndChildren(const Widget& widget, float alpha) {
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
        case WidgetKind::Panel:
            if (widget.style == WidgetStyle::ListCard) {
                // Rows are many and scroll: a rim and a face, without the window's soft shadow.
                m_painter.FillRoundedRect({rect.x + 3, rect.y + 3, rect.w - 6, rect.h - 6}, 17,
                                          WithAlpha({255, 255, 255, 255}, alpha),
                                          WithAlpha({246, 242, 236, 255}, alpha));
                m_painter.RoundedOutline(rect, 20, 3, WithAlpha({205, 190, 175, 255}, alpha));
            }
            break;
        case WidgetKind::Canvas:
        // These draw nothing themselves; a list matters here through its clip and its children.
        case WidgetKind::List:
            break;
    }
    if (!m_figures.empty())
        DrawAnchoredFigures(widget, alpha);
    if (!m_effects.empty())
        DrawAnchoredEffects(widget);
    const bool clip = widget.clipsChildren();
    if (clip)
        m_painter.PushClip(rect);
    for (std::size_t i = 0; i < widget.childCount(); ++i) {
        const Widget& child = widget.child(i);
        // The items of a list scrolled out of its rectangle, and what a kept face will cover, draw no
        // pixel that stays.
        if (m_reuse && (clip || m_within) && child.activeSelf()) {
            // A child is left out if its bounds miss the clip entirely or lie wholly within the
            // kept face. One without bounds is drawn, and so is one with a figure or effect on it,
            // which the bounds do not include.
            const std::optional<SDL_FRect> bounds = DrawnBounds(child);
            if (bounds &&
                ((clip && !SDL_HasIntersectionF(&*bounds, &rect)) ||
                 (m_within && Inside(*bounds, *m_within))) &&
                !ShowsFieldOver(child))
                continue;
        }
        DrawWidget(child, alpha);
    }
    if (clip)
        m_painter.PopClip();
}

void HudRenderer::DrawSpriteIcon(const std::string& sprite, const SDL_FRect& rect, SDL_Color tint) {
    const SpriteLook& look = m_sprites.Find(sprite);
    // Leaves a margin of a tenth on each side: a 50 × 50 rectangle gives an icon of size 40.
    const float size = std::min(rect.w, rect.h) * 0.8f;
    // A white tint leaves the icon's colours alone; another one is mixed in by half, so a greyed
    // icon can still be recognised. The accent takes over just the tint's alpha.
    const SDL_Color colour =
        Mix(look.colour, tint, tint.r == 255 && tint.g == 255 && tint.b == 255 ? 0 : 0.5f);
    DrawIcon(m_painter, look.shape, {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, size,
             WithAlpha(colour, tint.a / 255.0f), WithAlpha(look.accent, tint.a / 255.0f));
}

// Tries in turn a surface given by the style, a radial timer, and an icon or plain tile that may
// be partly filled. An early return means the image is finished or has nothing to show.
void HudRenderer::DrawImage(const Image& image, const SDL_FRect& rect, float alpha) {
    const SDL_Color tint = ToSdl(image.tint, alpha);
    if (DrawSurface(image.style, rect, tint))
        return;
    // A picture the game has not given yet (a price or reward type) stays empty, not a white tile.
    if (image.sprite.empty() && tint.r == 255 && tint.g == 255 && tint.b == 255)
        return;
    const float fill = image.fillAmount();
    const SpriteLook* look = image.sprite.empty() ? nullptr : &m_sprites.Find(image.sprite);
    // A sprite whose look has no shape counts as a plain tile in the image's tint.
    const bool icon = look && !look->shape.empty();
    if (image.fillDirection == FillDirection::Radial) {
        // A running time: a dark disc, the part left in the icon's colour, the icon on top.
        const SDL_FPoint c = Centre(rect);
        const float radius = std::min(rect.w, rect.h) * 0.5f;
        m_painter.FillCircle(c, radius, WithAlpha({40, 30, 55, 255}, alpha * 0.8f));
        m_painter.FillPie(c, radius - 4, 0, fill, icon ? WithAlpha(Shade(look->colour, 0.9f), alpha) : tint);
        if (icon)
            DrawSpriteIcon(image.sprite, rect, tint);
        return;
    }
    // The part of the rectangle that the fill leaves visible. For x 100, width 200 and a fill of
    // 0.25, left to right shows 100 to 150, and right to left moves x to 250 and shows 250 to 300.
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
    // Leaves before the clip is pushed, which keeps pushes and pops in balance.
    if (shown.w <= 0.5f || shown.h <= 0.5f)
        return;
    const bool filled = image.fillDirection != FillDirection::None;
    // A skill's cooling and locked states sit on a dark disc, as its ready button does on its face.
    if (icon && image.style == WidgetStyle::IconOnDisc)
        m_painter.FillCircle(Centre(rect), std::min(rect.w, rect.h) * 0.5f,
                             WithAlpha({50, 40, 70, 255}, alpha * 0.85f));
    // The fill is a clip, and what follows is drawn at full size, so the picture is uncovered bit
    // by bit and not squeezed.
    if (filled)
        m_painter.PushClip(shown);
    // Without an icon the tile's look goes by fill, then opacity, then size: an opaque one of at
    // least 160 × 100 gets a panel, a smaller one a plain rounded face.
    if (icon)
        DrawSpriteIcon(image.sprite, rect, tint);
    else if (filled)
        m_painter.FillRoundedRect(rect, std::min(rect.h, rect.w) * 0.2f, Shade(tint, 1.2f),
                                  Shade(tint, 0.85f));
    else if (tint.a < 250)
        // See-through surfaces (counter backs, overlays) are flat, with no shadow.
        m_painter.FillRoundedRect(rect, std::min(rect.w, rect.h) * 0.3f, tint);
    else if (rect.w >= 160 && rect.h >= 100)
        ui_style::Panel(m_painter, rect, tint, 26);
    else
        m_painter.FillRoundedRect(rect, std::min(rect.w, rect.h) * 0.3f, Shade(tint, 1.1f),
                                  Shade(tint, 0.92f));
    if (filled)
        m_painter.PopClip();
}

// Returns false for a style with no surface of its own, and DrawImage then goes on with sprite and
// tint. Screen and LoadingCover use the tint's colour; the others take at most its alpha.
bool HudRenderer::DrawSurface(WidgetStyle style, const SDL_FRect& rect, SDL_Color tint) {
    const float a = tint.a / 255.0f;
    switch (style) {
        case WidgetStyle::Screen:
            m_painter.FillRect(rect, tint);
            return true;
        case WidgetStyle::LoadingCover: {
            m_painter.FillGradient(rect, Mix(tint, {70, 50, 110, tint.a}, 0.5f), tint);
            // The game's name above the stage being opened.
            TextStyle title;
            title.size = rect.w * 0.16f;
            title.colour = WithAlpha({255, 214, 80, 255}, a);
            title.outline = 4;
            m_text.Draw("KUNAI", {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.4f}, title);
            return true;
        }
        case WidgetStyle::AlertDot:
            // A radius of at least 8 keeps the dot visible: a 30 × 30 rectangle gives 12, a 16 ×
            // 16 one gives 8 instead of 5.
            ui_style::AlertDot(m_painter, Centre(rect), std::max(8.0f, std::min(rect.w, rect.h) * 0.5f - 3));
            return true;
        case WidgetStyle::PopupWindow:
            // FindOccluders relies on the radius of 30 and on the tint giving no more than its
            // alpha; a change here has to be repeated there.
            ui_style::Panel(m_painter, rect, WithAlpha(ui_style::kPanel, a), 30);
            return true;
        case WidgetStyle::DarkPanel:
            m_painter.FillRect({rect.x, rect.y, rect.w, 6}, WithAlpha({30, 22, 45, 255}, a));
            m_painter.FillGradient({rect.x, rect.y + 6, rect.w, rect.h - 6}, WithAlpha({78, 62, 120, 255}, a),
                                   WithAlpha({44, 34, 72, 255}, a));
            return true;
        case WidgetStyle::WavePanel:
            m_painter.SoftShadow(rect, 24, 8, 0.3f);
            m_painter.FillRoundedRect(rect, 24, WithAlpha({40, 30, 66, 255}, a * 0.85f));
            m_painter.RoundedOutline(rect, 24, 3, WithAlpha({255, 255, 255, 255}, a * 0.35f));
            return true;
        case WidgetStyle::Banner:
            m_painter.FillGradient({rect.x, rect.y + 8, rect.w, rect.h - 16},
                                   WithAlpha({230, 80, 60, 255}, a * 0.92f),
                                   WithAlpha({160, 40, 50, 255}, a * 0.92f));
            m_painter.FillRect({rect.x, rect.y + 4, rect.w, 4}, WithAlpha({255, 210, 90, 255}, a));
            m_painter.FillRect({rect.x, rect.y + rect.h - 8, rect.w, 4}, WithAlpha({255, 210, 90, 255}, a));
            return true;
        case WidgetStyle::GaugeBack:
            m_painter.FillRoundedRect(rect, rect.h * 0.5f, WithAlpha({30, 22, 40, 255}, a * 0.85f));
            return true;
        case WidgetStyle::Unavailable:
            m_painter.FillRoundedRect(rect, std::min(rect.h * 0.3f, 24.0f),
                                      WithAlpha({40, 40, 50, 255}, a * 0.6f));
            return true;
        case WidgetStyle::Hint: {
            // See-through, so that the ninjas it points at show under it.
            const SDL_Color bubble = WithAlpha({255, 236, 140, 255}, a * 0.72f);
            m_painter.FillRoundedRect(rect, 20, bubble);
            m_painter.RoundedOutline(rect, 20, 3, WithAlpha({240, 150, 50, 255}, a));
            // The tip reaches 22 units below the rectangle, within the kOverdraw margin that
            // DrawnBounds allows for. The triangle's base starts one unit inside the bubble so
            // that no gap shows between them.
            const SDL_FPoint tip{rect.x + rect.w * 0.5f, rect.y + rect.h + 22};
            m_painter.Triangle({tip.x - 22, rect.y + rect.h - 1}, {tip.x + 22, rect.y + rect.h - 1}, tip,
                               bubble);
            return true;
        }
        case WidgetStyle::MaxBadge: {
            m_painter.FillRoundedRect(rect, 20, WithAlpha({30, 22, 40, 255}, a * 0.7f));
            TextStyle style;
            style.size = rect.h * 0.35f;
            style.colour = WithAlpha({255, 214, 80, 255}, a);
            style.outline = 3;
            m_text.Draw("MAX", Centre(rect), style);
            return true;
        }
        case WidgetStyle::Trash: {
            const float radius = std::min(rect.w, rect.h) * 0.5f;
            m_painter.FillCircle({rect.x + radius, rect.y + radius + 4}, radius,
                                 WithAlpha({0, 0, 0, 255}, a * 0.3f));
            m_painter.FillEllipse(Centre(rect), radius, radius, WithAlpha({240, 95, 85, 255}, a),
                                  WithAlpha({180, 50, 50, 255}, a));
            DrawIcon(m_painter, "bin", Centre(rect), radius, WithAlpha({250, 250, 250, 255}, a),
                     {255, 255, 255, 255});
            return true;
        }
        default:
            return false;
    }
}

void HudRenderer::DrawButton(const Button& button, const SDL_FRect& rect, float alpha) {
    const SDL_Color tint = ButtonFace(button, ToSdl(button.tint, alpha));
    const bool round = IsRoundButton(button);
    ui_style::Button(m_painter, rect, tint, button.pressed(), button.interactable,
                     round ? std::min(rect.w, rect.h) * 0.5f : 0);
    // With no picture to show, the face alone is the button; its label, if it has one, is drawn
    // later as a child.
    if (button.sprite.empty() || m_sprites.Find(button.sprite).shape.empty())
        return;
    // The face's thickness below its top. A button 80 high has a depth of 6.4 and sinks by 4.8
    // when pressed; the limits take over below 37.5 and above 100.
    const float depth = std::clamp(rect.h * 0.08f, 3.0f, 8.0f);
    const float sink = button.pressed() ? depth * 0.75f : 0;
    const SDL_Color white{255, 255, 255, static_cast<Uint8>(255 * alpha)};
    if (HasText(button)) {
        // A labelled button carries its icon small at the left, clear of the label.
        const float side = (rect.h - depth) * 0.5f;
        DrawSpriteIcon(button.sprite,
                       {rect.x + 10, rect.y + sink + (rect.h - depth - side) * 0.5f, side, side}, white);
        return;
    }
    // A smaller share on round buttons keeps the icon's corners inside the circle. For 100 × 100
    // the depth is 8 and the side 92 × 0.62, about 57, which DrawSpriteIcon shrinks again to about
    // 46.
    const float side = std::min(rect.w, rect.h - depth) * (round ? 0.62f : 0.78f);
    DrawSpriteIcon(
        button.sprite,
        {rect.x + (rect.w - side) * 0.5f, rect.y + sink + (rect.h - depth - side) * 0.5f, side, side}, white);
}

void HudRenderer::DrawText(const Text& text, const SDL_FRect& rect, float alpha) {
    if (text.text.empty())
        return;
    const bool title = text.style == WidgetStyle::PopupTitle;
    if (title) {
        TextStyle measure;
        measure.size = static_cast<float>(text.fontSize);
        // Leaves 60 units on each side of the text, up to 70% of the rectangle. At a width of 600,
        // a text of 200 gets a ribbon of 320, while one of 400 is held to 420.
        const float width = std::min(rect.w * 0.7f, m_text.Measure(text.text, measure) + 120);
        // Rises 30 units above the title's rectangle and ends 10 above its bottom, within the
        // kOverdraw margin.
        const SDL_FRect ribbon{rect.x + (rect.w - width) * 0.5f, rect.y - 30, width, rect.h + 20};
        ui_style::Button(m_painter, ribbon, WithAlpha({224, 102, 76, 255}, alpha), false);
    }
    TextStyle style;
    style.size = static_cast<float>(text.fontSize);
    style.colour = ToSdl(text.color, alpha);
    style.bold = true;
    // Bright text gets an outline to stand out from what is behind it: 2.4 at size 30, and never
    // under 1.5. Darker text gets none.
    style.outline = Luminance(text.color) > 0.6f ? std::max(1.5f, style.size * 0.08f) : 0;
    // A title is excepted because it sits on its own ribbon. The high threshold catches nearly
    // white text alone, so colours the layout chose on purpose, such as yellow, stay.
    if (!title && OnLightSurface(text) && Luminance(text.color) > 0.95f) {
        // White text the layout leaves on a popup's light window reads in the window's ink.
        style.colour = WithAlpha(kTextInk, alpha);
        style.outline = 0;
    }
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
    // 0.06 is DrawButton's depth share of 0.08 times its 0.75, so label and icon move together:
    // both by 4.8 on a button 80 high. This applies to a text directly under the button, not
    // deeper down.
    if (const Widget* parent = text.parent();
        parent && parent->kind() == WidgetKind::Button && static_cast<const Button*>(parent)->pressed())
        sink = std::clamp(parent->canvasRect().size.y * 0.06f, 2.0f, 6.0f);
    // A width of 1 or less means that the layout set none, so the canvas width is the limit.
    // DrawnBounds uses the same test to call such a text unbounded, and the two have to agree.
    const float maxWidth = rect.w > 1 ? rect.w : kCanvasWidth;
    m_text.DrawFitted(text.text, {x, rect.y + rect.h * 0.5f + sink}, style, maxWidth);
}

}  // namespace kunai
