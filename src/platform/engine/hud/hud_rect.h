#pragma once

#include "platform/engine/vector2.h"

namespace kunai {

// An axis-aligned rectangle in canvas units: top-left corner and size, y growing downwards. It
// holds its top and left edges but not the others, so a rectangle of no size holds nothing.
struct HudRect {
    Vector2 min;
    Vector2 size;

    constexpr Vector2 max() const { return min + size; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    constexpr bool operator==(const HudRect&) const = default;
};

}  // namespace kunai
