#pragma once

#include <functional>

#include "app/sdl/backdrop.h"
#include "app/sdl/field_scene.h"
#include "app/sdl/painter.h"
#include "app/sdl/text_renderer.h"
#include "platform/engine/camera.h"

namespace kunai {

// Where a world point lands on the canvas and how many canvas units one world unit spans there.
struct FieldPoint {
    SDL_FPoint canvas{};
    float unit = 0;
    float depth = 0;
    bool visible = false;
};

// Draws the battlefield in perspective from the battlefield camera: the stage's scenery, then every
// figure far to near with its pose for the clip it plays, then projectiles and effects.
class BattlefieldView {
  public:
    BattlefieldView(Painter& painter, TextRenderer& text) : m_painter(painter), m_text(text) {}

    // `time` is seconds of game time, for the scenery's own motion (flames, twinkles, waves). The view
    // fills the whole frame: it calls `clear` first, or copies a kept backdrop drawn over a cleared frame.
    void Draw(const Camera& camera, const FieldScene& scene, float time, const std::function<void()>& clear);

    static FieldPoint Project(const Camera& camera, Vector3 world);
    // Whether the still backdrop is kept between frames (it is unless told otherwise).
    void SetKeepsBackdrop(bool keeps) { m_keepsBackdrop = keeps; }

  private:
    // The backdrop's still steps are drawn once for a stage, camera and canvas and kept; a frame copies
    // them and draws the moving steps over them (see KeptBackdrop).
    void DrawBackdrop(BackdropPass& pass, const Camera& camera, const FieldScene& scene, float time);
    void DrawGround(BackdropPass& pass, const Camera& camera, const FieldScene& scene, float time);
    void DrawProps(BackdropPass& pass, const Camera& camera, const FieldScene& scene, float time);
    KeptBackdrop::Key BackdropKey(const Camera& camera, const FieldScene& scene) const;
    void DrawProjectile(const Camera& camera, const FieldProjectile& projectile);
    void DrawEffect(const Camera& camera, const FieldEffect& effect);

    Painter& m_painter;
    TextRenderer& m_text;
    KeptBackdrop m_kept;
    bool m_keepsBackdrop = true;
};

}  // namespace kunai
