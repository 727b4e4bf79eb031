#pragma once

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"

namespace kunai {

// The battlefield's scene object: the two corners of the field on the ground plane and the stage
// background shown under it.
class Stage : public Component {
  public:
    Stage(Vector3 boderPoint01, Vector3 boderPoint02)
        : m_boderPoint01(boderPoint01), m_boderPoint02(boderPoint02) {}

    Vector3 boderPoint01() const { return m_boderPoint01; }
    Vector3 boderPoint02() const { return m_boderPoint02; }

    // Replaces the background with the one of the play stage's wave-1 row ("Prefab/Stage/{Bg}"), or
    // "Prefab/Stage/Stage_1" when the stage has no such row.
    void SetStageBg();
    // The background shown, or none.
    SceneObject* background() const;

  private:
    Vector3 m_boderPoint01;  // smallest x and z
    Vector3 m_boderPoint02;  // largest x and z
    ObjectId m_stage = 0;    // weak reference to the background
};

}  // namespace kunai
