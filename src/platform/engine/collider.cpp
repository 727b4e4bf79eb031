/*
 * Answers two geometric questions about colliders: how far a ray travels before it enters one, and
 * whether two of them overlap. Each call reduces the shape to a world-space Segment or Bounds, and
 * the helpers work on those alone, so a moved object or a changed radius counts at once. OnCreate
 * and OnDestroyed enter the collider in the world's physics and take it out again.
 */
#include "platform/engine/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/physics.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// An upright capsule as the segment its surface surrounds.
struct Segment {
    Vector3 low, high;
    float radius;
};
struct Bounds {
    Vector3 min, max;
};

// The height includes both caps: height 2 and radius 0.5 give a segment of length 1. A height of
// at most twice the radius clamps to a single point, which makes a sphere.
Segment SegmentOf(const Collider& collider) {
    const Vector3 c = collider.worldCenter();
    const float half = std::max(0.0f, collider.shape().height * 0.5f - collider.radius());
    return {{c.x, c.y - half, c.z}, {c.x, c.y + half, c.z}, collider.radius()};
}

Bounds BoundsOf(const Collider& collider) {
    const Vector3 c = collider.worldCenter();
    const Vector3 half = collider.shape().size * 0.5f;
    return {c - half, c + half};
}

// How far apart two intervals are (0 when they meet).
float Gap(float minA, float maxA, float minB, float maxB) {
    return std::max({0.0f, minB - maxA, minA - maxB});
}

// Both segments are upright, so their horizontal distance is the same at every height and combines
// with the vertical gap by Pythagoras. Shapes that just touch count as meeting.
bool SegmentsMeet(const Segment& a, const Segment& b) {
    const float dx = a.low.x - b.low.x, dz = a.low.z - b.low.z;
    const float dy = Gap(a.low.y, a.high.y, b.low.y, b.high.y);
    const float reach = a.radius + b.radius;
    return dx * dx + dz * dz + dy * dy <= reach * reach;
}

bool SegmentMeetsBox(const Segment& s, const Bounds& b) {
    // An upright segment has a single x and z, so its interval on those axes is one point.
    const float dx = Gap(s.low.x, s.low.x, b.min.x, b.max.x);
    const float dz = Gap(s.low.z, s.low.z, b.min.z, b.max.z);
    const float dy = Gap(s.low.y, s.high.y, b.min.y, b.max.y);
    return dx * dx + dz * dz + dy * dy <= s.radius * s.radius;
}

bool BoxesMeet(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// Solves for the nearer crossing and needs a unit direction. From 5 away, straight at a sphere of
// radius 1: b = -5, c = 24, h = 1, so t = 5 - 1 = 4.
std::optional<float> RayToSphere(Vector3 origin, Vector3 direction, Vector3 center, float radius) {
    const Vector3 oc = origin - center;
    const float b = Vector3::Dot(oc, direction);
    const float c = Vector3::Dot(oc, oc) - radius * radius;
    const float h = b * b - c;
    if (c <= 0 || h < 0)
        return std::nullopt;  // starts inside, or misses
    const float t = -b - std::sqrt(h);
    // A negative t means the sphere lies behind the origin.
    return t >= 0 ? std::optional<float>(t) : std::nullopt;
}

std::optional<float> RayToCapsule(Vector3 origin, Vector3 direction, const Segment& s) {
    // Most rays pass far away: reject them against the capsule's bounding sphere first.
    const Vector3 middle = (s.low + s.high) * 0.5f;
    const float reach = s.radius + (s.high.y - s.low.y) * 0.5f;
    const Vector3 toMiddle = middle - origin;
    const float along = Vector3::Dot(toMiddle, direction);
    // The first test drops a sphere wholly behind the origin; the second compares the squared
    // distance from the ray's line to the middle, which holds only for a unit direction.
    if (along < -reach || Vector3::Dot(toMiddle, toMiddle) - along * along > reach * reach)
        return std::nullopt;
    const float nearestY = std::clamp(origin.y, s.low.y, s.high.y);
    // Tested for the whole capsule up front, because a ray starting inside the wall part could
    // still enter a cap sphere from outside and report a false hit.
    if (Vector3::Distance(origin, {s.low.x, nearestY, s.low.z}) <= s.radius)
        return std::nullopt;  // starts inside
    std::optional<float> best;
    const auto keep = [&best](std::optional<float> t) {
        if (t && (!best || *t < *best))
            best = t;
    };
    // The side wall: an upright cylinder between the two cap centres.
    const float dx = origin.x - s.low.x, dz = origin.z - s.low.z;
    const float a = direction.x * direction.x + direction.z * direction.z;
    const float c = dx * dx + dz * dz - s.radius * s.radius;
    // A vertical ray, or one starting within the endless cylinder, can enter only through a cap,
    // so the wall is skipped; this also avoids dividing by an a near 0.
    if (a > 1e-9f && c > 0) {
        const float b = dx * direction.x + dz * direction.z;
        const float h = b * b - a * c;
        if (h >= 0) {
            const float t = (-b - std::sqrt(h)) / a;
            const float y = origin.y + t * direction.y;
            // The cylinder solved for is endless, so a hit above or below the segment is left to
            // the caps.
            if (t >= 0 && y >= s.low.y && y <= s.high.y)
                keep(t);
        }
    }
    keep(RayToSphere(origin, direction, s.low, s.radius));
    keep(RayToSphere(origin, direction, s.high, s.radius));
    return best;
}

// Cuts the ray to the stretch between each pair of faces. Along +z from z = -5 towards a box from
// -0.5 to 0.5, that axis gives 4.5 to 5.5, and 4.5 is returned if the other axes allow it.
std::optional<float> RayToBox(Vector3 origin, Vector3 direction, const Bounds& b) {
    float enter = -INFINITY, leave = INFINITY;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {b.min.x, b.min.y, b.min.z};
    const float hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them: it misses when it starts outside them,
        // and otherwise this axis sets no limit.
        if (std::fabs(d[axis]) < 1e-9f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis])
                return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // The ray is inside the box only after the last entry and before the first exit. A box behind
    // the origin also has a negative enter; an origin exactly on the near face gives 0, a hit.
    if (enter > leave || enter < 0)
        return std::nullopt;  // misses, or starts inside
    return enter;
}

}  // namespace

bool Collider::isLive() const {
    return sceneObject().activeInHierarchy();
}

Vector3 Collider::worldCenter() const {
    return transform().position() + m_shape.center;
}

std::optional<float> Collider::RayDistance(Vector3 origin, Vector3 direction) const {
    if (m_shape.kind == ColliderShape::Kind::Box)
        return RayToBox(origin, direction, BoundsOf(*this));
    return RayToCapsule(origin, direction, SegmentOf(*this));
}

bool Collider::Overlaps(const Collider& other) const {
    const bool boxA = m_shape.kind == ColliderShape::Kind::Box;
    const bool boxB = other.m_shape.kind == ColliderShape::Kind::Box;
    if (boxA && boxB)
        return BoxesMeet(BoundsOf(*this), BoundsOf(other));
    if (boxA)
        return SegmentMeetsBox(SegmentOf(other), BoundsOf(*this));
    if (boxB)
        return SegmentMeetsBox(SegmentOf(*this), BoundsOf(other));
    return SegmentsMeet(SegmentOf(*this), SegmentOf(other));
}

void Collider::OnCreate() {
    // Kept so that removal goes to the same physics the collider was added to, whatever world is
    // current by then.
    m_physics = &World::current().physics();
    m_serial = m_physics->Add(*this);
}

void Collider::OnDestroyed() {
    // Still null if the creation step never ran, and then there is nothing to remove.
    if (m_physics)
        m_physics->Remove(*this);
    m_physics = nullptr;
}

}  // namespace kunai
