#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

class AI;

// The HUD controller: popups, gauges and the hire button.
class UIManager : public ManagerSingleton<UIManager> {
  public:
    // Unit gauges, damage numbers and notices (filled in by the HUD).
    void ShowHPGauge(AI*, float) {}
    void ShowDamageText(AI*, bool, float) {}
    void ReturnHPGauge(ObjectId) {}
    void ShowMergeAlert(SceneObject&) {}
    void OffUnitMergeAlert() {}
    void NewNinja() {}
};

}  // namespace kunai
