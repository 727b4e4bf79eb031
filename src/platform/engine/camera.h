#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"

namespace kunai {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
};

// A perspective camera on a scene object: looks along the object's forward axis. Viewport points run
// from (0, 0) at the bottom left to (1, 1) at the top right.
class Camera : public Component {
  public:
    float fieldOfView = 40.0f;  // vertical, in degrees
    float aspect = 9.0f / 16.0f;
    float nearClip = 0.3f;

    // The camera tagged "MainCamera", or none (see Scene::MainCamera).
    static Camera* main();

    // x, y in viewport units; z is the distance in front of the camera (negative behind it).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Ray ViewportPointToRay(float x, float y) const;
    // tan(fieldOfView / 2): the half height of the view one unit in front of the camera. Every unit
    // projected asks for it, so it is kept for the field of view it was worked out for.
    float TanHalfFieldOfView() const;

  private:
    mutable float m_tanFieldOfView = 0;
    mutable float m_tanHalfFieldOfView = 0;
};

}  // namespace kunai
