#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/sdl/battlefield_view.h"
#include "app/sdl/field_scene.h"
#include "app/sdl/hud_renderer.h"
#include "app/sdl/painter.h"
#include "app/sdl/sprite_library.h"
#include "app/sdl/text_renderer.h"

namespace kunai {

// What one frame shows: the battlefield, the HUD over it and a video over both, or an error screen
// instead.
struct FrameContent {
    const Camera* camera = nullptr;
    const FieldScene* field = nullptr;
    Hud* hud = nullptr;
    std::string error;
    float time = 0;
    // Seconds to the reward while a rewarded video plays over everything.
    std::optional<double> videoSecondsLeft;
    bool korean = false;
};

// Draws a whole frame into a renderer of `width` × `height` pixels: the canvas fitted and centred,
// bars around it.
class FrameRenderer {
  public:
    FrameRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetDir);

    void Render(const FrameContent& content, int width, int height);
    const CanvasFit& fit() const { return m_painter.fit(); }
    // The surface a software renderer draws into, for the painter's direct fills.
    void SetDirectTarget(SDL_Surface* surface) { m_painter.SetDirectTarget(surface); }
    TextRenderer& text() { return m_text; }
    // How many popup window faces were copied from an earlier frame rather than drawn.
    std::size_t keptWindowsCopied() const { return m_hud.keptWindowsCopied(); }
    // Whether a frame may reuse what an earlier one drew (the battlefield's still backdrop) and leave out
    // what an opaque popup window will cover; without, every frame is drawn whole and in order, which is
    // what the shortcuts are checked against.
    void SetReuse(bool reuse) {
        m_reuse = reuse;
        m_field.SetKeepsBackdrop(reuse);
        m_hud.SetReuse(reuse);
    }

  private:
    void DrawError(const std::string& message);

    Painter m_painter;
    TextRenderer m_text;
    SpriteLibrary m_sprites;
    BattlefieldView m_field;
    HudRenderer m_hud;
    bool m_reuse = true;
};

}  // namespace kunai
