/*
 * Works out where a unit appears on the HUD's canvas: its position goes through the main camera,
 * and the depth found there scales a body rectangle standing on that point. DrawnBodyOf supplies
 * size and held state from a unit, and DrawnBodyAt does the projection.
 */
#include "game/hud/drawn_body.h"

#include <algorithm>

#include "game/units/unit_object.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/camera.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

std::optional<DrawnBody> DrawnBodyAt(Vector3 position, float size, bool held) {
    const Camera* camera = Camera::main();
    if (!camera)
        return std::nullopt;
    const Vector3 viewport = camera->WorldToViewportPoint(position);
    // Also keeps points at or behind the camera away from the division by viewport.z below.
    if (viewport.z <= camera->nearClip)
        return std::nullopt;
    const Vector2 canvas = Hud::kReferenceSize;
    // Viewport y grows upward and canvas y downward, so 0.25 lands at 0.75 of the canvas height.
    const Vector2 feet{viewport.x * canvas.x, (1 - viewport.y) * canvas.y};
    // Canvas units per world unit at the unit's depth, as the window's perspective draws it.
    const float perUnit = canvas.y / (2 * camera->TanHalfFieldOfView() * viewport.z);
    const float height = perUnit * std::max(size, drawn_figure::kMinimumSize) * drawn_figure::kFigureHeight;
    const float bottom = feet.y - (held ? drawn_figure::kHeldLift * height : 0);
    const float halfWidth = drawn_figure::kBodyHalfWidth * height;
    DrawnBody body;
    body.rect = {{feet.x - halfWidth, bottom - drawn_figure::kBodyTop * height},
                 {2 * halfWidth, drawn_figure::kBodyTop * height}};
    body.depth = viewport.z;
    return body;
}

std::optional<DrawnBody> DrawnBodyOf(const AI& unit) {
    // A unit without a model to measure counts as size 1.
    const auto* visual = dynamic_cast<const UnitObject*>(&unit);
    const float size = visual && visual->animator() ? visual->animator()->model().look.size : 1.0f;
    return DrawnBodyAt(unit.CurrentPosition(), size, unit.CurrentState() == CharacterState::Fly);
}

}  // namespace kunai
