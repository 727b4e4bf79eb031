#pragma once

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

    // `time` is seconds of game time, for the scenery's own motion (flames, twinkles, waves).
    void Draw(const Camera& camera, const FieldScene& scene, float time);

    static FieldPoint Project(const Camera& camera, Vector3 world);

  private:
    void DrawGround(const Camera& camera, const FieldScene& scene, float time);
    void DrawProps(const Camera& camera, const FieldScene& scene, float time);
    void DrawProjectile(const Camera& camera, const FieldProjectile& projectile);
    void DrawEffect(const Camera& camera, const FieldEffect& effect);

    Painter& m_painter;
    TextRenderer& m_text;
};

}  // namespace kunai
