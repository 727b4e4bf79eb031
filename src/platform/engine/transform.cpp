#include "platform/engine/transform.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/scene_object.h"

namespace kunai {

void Transform::SetParent(Transform* parent) {
    if (m_parent == parent)
        return;
    if (m_parent)
        std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (m_parent)
        m_parent->m_children.push_back(this);
    m_owner.RefreshHierarchyActive();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    // Units turn toward their target every frame, mostly by no angle at all: the same angles, bit for
    // bit, give the same rotation.
    if (std::memcmp(&degrees, &m_localEuler, sizeof degrees) == 0)
        return;
    m_localEuler = degrees;
    m_localRotation = Quaternion::Euler(degrees);
}

Vector3 Transform::ParentedPosition() const {
    const Vector3 scaled = Vector3::Scale(m_localPosition, m_parent->m_localScale);
    return m_parent->position() + m_parent->rotation().Rotate(scaled);
}

void Transform::SetPosition(Vector3 worldPosition) {
    if (!m_parent) {
        m_localPosition = worldPosition;
        return;
    }
    const Quaternion r = m_parent->rotation();
    const Quaternion inverse{-r.x, -r.y, -r.z, r.w};
    const Vector3 local = inverse.Rotate(worldPosition - m_parent->position());
    const Vector3 s = m_parent->m_localScale;
    m_localPosition = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0,
                       s.z != 0 ? local.z / s.z : 0};
}

}  // namespace kunai
