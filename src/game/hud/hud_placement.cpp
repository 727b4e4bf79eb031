/*
 * Turns a battlefield point into a position for a widget: the HUD projects it onto the canvas, and
 * the parent's canvas corner and scale are then taken out of it.
 */
#include "game/hud/hud_placement.h"

#include "platform/engine/hud/widget.h"
#include "platform/engine/world.h"

namespace kunai {

Vector2 CanvasToParent(const Widget& widget, Vector2 canvasPoint) {
    const Widget* parent = widget.parent();
    if (!parent)
        return canvasPoint;
    const HudRect rect = parent->canvasRect();
    // The scale must not be zero. With the corner at (100, 50) and scale 2, canvas point (140, 90)
    // becomes (20, 20).
    const Vector2 scale = parent->canvasScale();
    return {(canvasPoint.x - rect.min.x) / scale.x, (canvasPoint.y - rect.min.y) / scale.y};
}

std::optional<Vector2> HudPointOver(const Widget& widget, Vector3 world, float offset) {
    const std::optional<Vector2> canvas = World::current().hud().WorldToCanvas(world, offset);
    if (!canvas)
        return std::nullopt;
    return CanvasToParent(widget, *canvas);
}

void PlaceOver(Widget& widget, Vector3 world, float offset) {
    if (const std::optional<Vector2> point = HudPointOver(widget, world, offset))
        widget.position = *point;
}

}  // namespace kunai
