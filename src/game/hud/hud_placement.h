#pragma once

#include <optional>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace kunai {

class Widget;

// A world point raised by `offset` as a point in the space of `widget`'s parent, through the
// battlefield camera; none without a camera or behind it.
std::optional<Vector2> HudPointOver(const Widget& widget, Vector3 world, float offset);
// Moves `widget` over the world point; leaves it where it is when the point cannot be seen.
void PlaceOver(Widget& widget, Vector3 world, float offset);
// A canvas point as a point in the space of `widget`'s parent.
Vector2 CanvasToParent(const Widget& widget, Vector2 canvasPoint);

}  // namespace kunai
