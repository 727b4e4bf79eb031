#pragma once

#include <vector>

#include "platform/engine/vector3.h"

namespace kunai {

class SceneObject;

// Position, rotation and scale relative to a parent transform.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return m_owner; }
    Transform* parent() const { return m_parent; }
    const std::vector<Transform*>& children() const { return m_children; }
    // Keeps the local values, so the world placement follows the new parent.
    void SetParent(Transform* parent);
    // Lets go of every child at once, each keeping its local values: the scene does so for an object
    // it destroys, after its children, which one by one would make the destruction quadratic.
    void DetachChildren();

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 position) { m_localPosition = position; }
    Vector3 localEulerAngles() const {
        Settle();
        return m_localEuler;
    }
    void SetLocalEulerAngles(Vector3 degrees);
    // Turns about the vertical axis to face along `delta` (x or z not zero), as SetLocalEulerAngles of
    // the arc tangent would. Units turn every frame and most turns are never looked at without a
    // window, so the angle and the rotation are worked out when they are first read.
    void FaceAlong(Vector3 delta) {
        m_facing = delta;
        m_facingPending = true;
    }
    Quaternion localRotation() const {
        Settle();
        return m_localRotation;
    }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale) { m_localScale = scale; }

    // A root's own values inline: units, the camera and most of what is drawn have no parent.
    Vector3 position() const { return m_parent ? ParentedPosition() : m_localPosition; }
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const {
        return m_parent ? m_parent->rotation() * localRotation() : localRotation();
    }
    // The direction the object faces (its local +z axis) in world space.
    Vector3 forward() const { return rotation().Rotate({0, 0, 1}); }

  private:
    Vector3 ParentedPosition() const;
    void Settle() const {
        if (m_facingPending || m_rotationPending)
            SettleTurn();
    }
    void SettleTurn() const;

    SceneObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Vector3 m_localScale{1, 1, 1};
    // The rotation is always Quaternion::Euler of the angles, once settled.
    mutable Vector3 m_localEuler;
    mutable Quaternion m_localRotation;
    mutable Vector3 m_facing;
    // The last facing worked out and its angles: a unit striking from where it stands faces along the
    // same offset frame after frame.
    mutable Vector3 m_facedAlong;
    mutable Vector3 m_facedAngles;
    mutable bool m_faced = false;
    mutable bool m_facingPending = false;
    mutable bool m_rotationPending = false;
};

}  // namespace kunai
