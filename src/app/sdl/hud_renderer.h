#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/sdl/field_scene.h"
#include "app/sdl/hud_look.h"
#include "app/sdl/kept_windows.h"
#include "app/sdl/painter.h"
#include "app/sdl/sprite_library.h"
#include "app/sdl/text_renderer.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

// Draws the HUD widget tree in the game's style: children above parents, later siblings above
// earlier ones, only active widgets, lists clipped to their rectangle, alpha multiplied down the tree.
class HudRenderer {
  public:
    HudRenderer(Painter& painter, TextRenderer& text, SpriteLibrary& sprites)
        : m_painter(painter), m_text(text), m_sprites(sprites) {}

    // `field`, when given, holds the models and effects the HUD shows over their anchor widgets.
    void Draw(Hud& hud, const FieldScene* field = nullptr);
    // Before anything of the frame is drawn: tells the painter the pixels each opaque popup window will
    // cover whole, so that what is drawn before the window is not drawn there; Draw takes each away at
    // the window's turn.
    void MarkOccluders(Hud& hud);
    // Whether drawing may leave out what it knows will not show and copy what an earlier frame drew.
    void SetReuse(bool reuse) { m_reuse = reuse; }
    // How many window faces the frames so far copied from an earlier frame rather than drew.
    std::size_t keptWindowsCopied() const { return m_keptCopied; }

  private:
    // The walk of DrawWidget, to the popup windows it would draw with an opaque face.
    void FindOccluders(const Widget& widget, float alpha, SDL_Rect clip);
    void DrawWidget(const Widget& widget, float alpha);
    // The widget and its subtree, after the window checks of DrawWidget.
    void DrawWidgetAndChildren(const Widget& widget, float alpha);
    // An opaque window whose face covers `face`: from its kept face when nothing it is drawn from has
    // changed since, else drawn whole and its face kept.
    void DrawWindow(const Widget& window, float alpha, const SDL_Rect& face);
    // Whether a model or an effect of the field is shown over a widget of this subtree: they move.
    bool ShowsFieldOver(const Widget& widget) const;
    void DrawImage(const Image& image, const SDL_FRect& rect, float alpha);
    // Draws the styles with a look of their own; false leaves the image to the plain drawing.
    bool DrawSurface(WidgetStyle style, const SDL_FRect& rect, SDL_Color tint);
    void DrawButton(const Button& button, const SDL_FRect& rect, float alpha);
    void DrawText(const Text& text, const SDL_FRect& rect, float alpha);
    void DrawSpriteIcon(const std::string& sprite, const SDL_FRect& rect, SDL_Color tint);
    void DrawAnchoredFigures(const Widget& anchor, float alpha);
    void DrawAnchoredEffects(const Widget& anchor);

    Painter& m_painter;
    TextRenderer& m_text;
    SpriteLibrary& m_sprites;
    std::span<const HudFigure> m_figures;
    std::span<const HudEffect> m_effects;
    std::vector<std::pair<const Widget*, SDL_Rect>> m_occluders;
    KeptWindows m_kept;
    bool m_reuse = true;
    // While a kept face is copied: the face in canvas units.
    std::optional<SDL_FRect> m_within;
    std::size_t m_keptCopied = 0;
};

}  // namespace kunai
