/*
 * Gives the engine its vector and rotation arithmetic as small values passed by copy. Quaternion
 * builds on Vector3: Euler makes a rotation from angles, the product chains rotations, and Rotate
 * applies one to a vector using Cross.
 */
#pragma once

#include <cmath>

namespace kunai {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    // Compares the floats exactly, with no tolerance: 0 equals -0, and a NaN equals nothing.
    constexpr bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        const float length = Length();
        // A length of 1e-6 or less yields the zero vector, so nothing is divided by zero.
        return length > 1e-6f ? *this / length : Vector3{};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
        const Vector3 delta = to - from;
        const float distance = delta.Length();
        // Returning the target itself ends the motion exactly there, without overshoot. From 0 to
        // 10 on one axis with steps of 4, the stops are 4, 8 and 10.
        if (distance <= maxStep || distance < 1e-6f)
            return to;
        return from + delta * (maxStep / distance);
    }
    // The factor is not clamped: between 0 and 10, 1.5 gives 15.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// A rotation. Euler angles are in degrees and applied z, then x, then y, as the scene editor does.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion Euler(Vector3 degrees) {
        // Degrees to half the angle in radians, since a quaternion holds half angles: 90 degrees
        // about y gives about (0, 0.707, 0, 0.707).
        constexpr float kHalfRadians = 3.14159265358979f / 360.0f;
        float cx, sx, cy, sy, cz, sz;
        HalfAngle(degrees.x * kHalfRadians, cx, sx);
        HalfAngle(degrees.y * kHalfRadians, cy, sy);
        HalfAngle(degrees.z * kHalfRadians, cz, sz);
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                cy * cx * cz + sy * sx * sz};
    }
    // Most turns are about one axis only: the cosine of a zero angle is 1 and its sine the zero itself
    // (with its sign), exactly what the library gives.
    static void HalfAngle(float radians, float& cosine, float& sine) {
        if (radians == 0) {
            cosine = 1;
            sine = radians;
        } else {
            cosine = std::cos(radians);
            sine = std::sin(radians);
        }
    }
    // The right operand turns first, so a parent's rotation stands on the left of the local one.
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Needs a unit quaternion, or the result is not a pure rotation. With 90 degrees about y, (0,
    // 0, 1) gives t = (1.414, 0, 0) and ends as (1, 0, 0).
    Vector3 Rotate(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
};

}  // namespace kunai
