/*
 * Finds which ninjas a touch could mean and puts the likeliest first. Each ninja's drawn rectangle
 * is measured against the point, near ones become hits, and the hits are filtered, sorted and
 * reduced to plain unit pointers.
 */
#include "game/hud/ninja_pick.h"

#include <algorithm>
#include <cmath>

#include "game/hud/drawn_body.h"
#include "game/units/unit_manager.h"

namespace kunai {
namespace {

// Distance to the nearest edge, and exactly 0 inside or on it: a point 3 left of and 4 above the
// rectangle gives 5.
float DistanceToRect(const HudRect& rect, Vector2 p) {
    const float dx = std::max({rect.min.x - p.x, 0.0f, p.x - rect.max().x});
    const float dy = std::max({rect.min.y - p.y, 0.0f, p.y - rect.max().y});
    return std::sqrt(dx * dx + dy * dy);
}

struct Hit {
    AI* unit;
    bool standing;
    bool inside;
    float distance;
    float depth;
};

}  // namespace

std::vector<AI*> NinjasUnderFinger(Vector2 point, const AI* except) {
    std::vector<Hit> hits;
    UnitManager::instance()->Ninjas().ForEach([&](NinjaObject& ninja) {
        if (&ninja == except)
            return;
        const std::optional<DrawnBody> body = DrawnBodyOf(ninja);
        if (!body)
            return;
        const float distance = DistanceToRect(body->rect, point);
        if (distance > kFingertipTolerance)
            return;
        const bool standing = ninja.sceneObject().layer() != "Die";
        hits.push_back({&ninja, standing, distance == 0, distance, body->depth});
    });
    // One direct hit discards all near misses, even a standing ninja beside a lying one.
    const bool anyInside = std::any_of(hits.begin(), hits.end(), [](const Hit& h) { return h.inside; });
    if (anyInside)
        std::erase_if(hits, [](const Hit& h) { return !h.inside; });
    // Direct hits all have distance 0, so depth decides among them, the smaller first. Full ties
    // keep the order of the walk.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.standing != b.standing)
            return a.standing;
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.depth < b.depth;
    });
    std::vector<AI*> units;
    units.reserve(hits.size());
    for (const Hit& hit : hits)
        units.push_back(hit.unit);
    return units;
}

}  // namespace kunai
