#pragma once

#include "platform/engine/singleton.h"
#include "platform/engine/vector3.h"

namespace kunai {

// The battlefield and its stage background.
class MapManager : public ManagerSingleton<MapManager> {
  public:
    // The field's corners: the smallest and the largest x and z (set by the stage background).
    void SetBorders(Vector3 min, Vector3 max) {
        m_boderPoint01 = min;
        m_boderPoint02 = max;
    }
    float BoderMin_X() const { return m_boderPoint01.x; }
    float BoderMax_X() const { return m_boderPoint02.x; }
    float BoderMin_Z() const { return m_boderPoint01.z; }
    float BoderMax_Z() const { return m_boderPoint02.z; }

  private:
    Vector3 m_boderPoint01{-5, 0, -5};
    Vector3 m_boderPoint02{5, 0, 5};
};

}  // namespace kunai
