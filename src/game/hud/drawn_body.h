#pragma once

#include <optional>

#include "platform/engine/hud/hud_rect.h"
#include "platform/engine/vector3.h"

namespace kunai {

class AI;

// How the window draws a unit over its feet, in fractions of the figure's height: the figure is
// `kFigureHeight` world units tall per unit of its model's size, its body spans the lower
// `kBodyTop` of that and `kBodyHalfWidth` to each side, and a held unit is lifted by `kHeldLift`.
// The renderer and the finger's pick read the same numbers, so a finger picks what it sees.
namespace drawn_figure {
inline constexpr float kFigureHeight = 0.95f;
inline constexpr float kMinimumSize = 0.2f;
inline constexpr float kBodyTop = 0.94f;
inline constexpr float kBodyHalfWidth = 0.28f;
inline constexpr float kHeldLift = 0.45f;
}  // namespace drawn_figure

// A unit's body on the HUD canvas: the box the window paints it in and its distance from the camera.
struct DrawnBody {
    HudRect rect;
    float depth = 0;
    Vector2 centre() const { return rect.min + rect.size * 0.5f; }
};

// The drawn body of a unit standing at `position` with a model of `size`; none without a main camera
// or behind it.
std::optional<DrawnBody> DrawnBodyAt(Vector3 position, float size, bool held);
// The same for a unit as it stands now (held while the player drags it).
std::optional<DrawnBody> DrawnBodyOf(const AI& unit);

}  // namespace kunai
