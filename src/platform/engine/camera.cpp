/*
 * Converts between world points and viewport points from the object's position and rotation. Both
 * directions scale by the half height from TanHalfFieldOfView, which works out the tangent again
 * only after fieldOfView has changed.
 */
#include "platform/engine/camera.h"

#include <cmath>

#include "platform/engine/float_bits.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// The conjugate, which equals the inverse only for a unit quaternion.
Quaternion Inverse(Quaternion q) {
    return {-q.x, -q.y, -q.z, q.w};
}

}  // namespace

Camera* Camera::main() {
    return World::current().scene().MainCamera();
}

float Camera::TanHalfFieldOfView() const {
    // Compared bit for bit: the kept value is the one tan gives for exactly this field of view (the
    // first values, 0 and tan 0, agree too).
    if (FloatBits(fieldOfView) != FloatBits(m_tanFieldOfView)) {
        m_tanFieldOfView = fieldOfView;
        m_tanHalfFieldOfView = std::tan(fieldOfView * 0.5f * kDegreesToRadians);
    }
    return m_tanHalfFieldOfView;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Inverse(transform().rotation()).Rotate(world - transform().position());
    const float halfHeight = TanHalfFieldOfView();
    const float depth = local.z;
    // A point level with the camera would divide by almost zero, so it gives the centre with depth
    // 0.
    if (std::fabs(depth) < 1e-6f)
        return {0.5f, 0.5f, 0};
    // Depth keeps its sign, so a point behind the camera comes out mirrored; callers must look at
    // z before they trust x and y.
    const float x = local.x / (depth * halfHeight * aspect);
    const float y = local.y / (depth * halfHeight);
    return {0.5f + 0.5f * x, 0.5f + 0.5f * y, depth};
}

Ray Camera::ViewportPointToRay(float x, float y) const {
    const float halfHeight = TanHalfFieldOfView();
    const Vector3 local{(x * 2 - 1) * halfHeight * aspect, (y * 2 - 1) * halfHeight, 1};
    const Vector3 direction = transform().rotation().Rotate(local).Normalized();
    // The origin lies nearClip along the ray itself, so the origins of all rays form a sphere
    // around the camera, not a flat plane.
    return {transform().position() + direction * nearClip, direction};
}

}  // namespace kunai
