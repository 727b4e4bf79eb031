#pragma once

#include <cmath>
#include <cstring>

#include "platform/engine/transform.h"

namespace kunai {

// The turn about the vertical axis that faces along `delta`.
inline Vector3 FacingAngles(Vector3 delta) {
    return {0, std::atan2(delta.x, delta.z) * 57.29578f, 0};
}

// Turns an object about the vertical axis to face from `from` toward `to`; no turn when `to` is straight
// above or below. Facing is visual only.
inline void FaceToward(Transform& transform, Vector3 from, Vector3 to) {
    const Vector3 delta = to - from;
    if (delta.x != 0 || delta.z != 0)
        transform.SetLocalEulerAngles(FacingAngles(delta));
}

// FaceToward for a unit that turns every frame, mostly along the very offset of the frame before (it
// strikes from where it stands): while the offset and the object's angles are, bit for bit, the ones of
// the last turn, the turn is already made and the arc tangent is spared.
class Facing {
  public:
    void Toward(Transform& transform, Vector3 from, Vector3 to) {
        const Vector3 delta = to - from;
        if (delta.x == 0 && delta.z == 0)
            return;
        const Vector3 angles = transform.localEulerAngles();
        if (m_turned && Same(delta, m_delta) && Same(angles, m_angles))
            return;
        m_delta = delta;
        m_angles = FacingAngles(delta);
        m_turned = true;
        transform.SetLocalEulerAngles(m_angles);
    }

  private:
    static bool Same(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    Vector3 m_delta;
    Vector3 m_angles;
    bool m_turned = false;
};

}  // namespace kunai
