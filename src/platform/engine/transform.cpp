#include "platform/engine/transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/scene_object.h"

namespace kunai {

void Transform::SetParent(Transform* parent) {
    if (m_parent == parent)
        return;
    // A transform is among its parent's children once: the search stops at it, and the rest moves up
    // as one block (a pool or a layer may hold thousands of children). It runs from the newest, since
    // the short-lived children (a damage text, a hit effect) come after the long-lived ones.
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    }
    m_parent = parent;
    if (m_parent)
        m_parent->m_children.push_back(this);
    m_owner.RefreshHierarchyActive();
}

void Transform::DetachChildren() {
    for (Transform* child : m_children)
        child->m_parent = nullptr;
    m_children.clear();
}

namespace {

bool Same(const Vector3& a, const Vector3& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    // A facing not yet worked out is overtaken. The same angles, bit for bit, give the same rotation.
    m_facingPending = false;
    if (Same(degrees, m_localEuler))
        return;
    m_localEuler = degrees;
    m_rotationPending = true;
}

void Transform::SettleTurn() const {
    if (m_facingPending) {
        m_facingPending = false;
        if (!m_faced || !Same(m_facing, m_facedAlong)) {
            m_facedAlong = m_facing;
            m_facedAngles = {0, std::atan2(m_facing.x, m_facing.z) * 57.29578f, 0};
            m_faced = true;
        }
        if (!Same(m_facedAngles, m_localEuler)) {
            m_localEuler = m_facedAngles;
            m_rotationPending = true;
        }
    }
    if (m_rotationPending) {
        m_rotationPending = false;
        m_localRotation = Quaternion::Euler(m_localEuler);
    }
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
