#pragma once

#include "app/sdl/battlefield_view.h"
#include "app/sdl/field_scene.h"
#include "app/sdl/painter.h"
#include "app/sdl/text_renderer.h"

namespace kunai {

// The pose a clip name asks for.
enum class Pose { Idle, Dash, Attack, Fly, Defend, Stunned, Die };
Pose PoseForClip(std::string_view clip);

// Draws one figure in the pose of its clip at its normalized time.
// `at` is where its position projects; `ground` is the point below it on the ground, for the shadow.
void DrawFigure(Painter& painter, TextRenderer& text, const FieldFigure& figure, const FieldPoint& at,
                const FieldPoint& ground);

}  // namespace kunai
