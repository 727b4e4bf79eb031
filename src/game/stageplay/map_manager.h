#pragma once

#include "game/stageplay/field_area.h"
#include "game/stageplay/stage.h"
#include "platform/engine/singleton.h"

namespace kunai {

// The battlefield: its bounds on the ground plane and the stage background.
class MapManager : public ManagerSingleton<MapManager> {
  public:
    // Canvas units kept clear around each control, about half a body: a unit is not drawn half
    // under a button either.
    static constexpr float kCoverMargin = 20;
    // The corners of the field when the scene holds no Stage object.
    static constexpr Vector3 kDefaultBoderPoint01{-3.5f, 0.0f, -5.0f};
    static constexpr Vector3 kDefaultBoderPoint02{3.5f, 0.0f, 5.0f};

    // Finds the scene's Stage object, or makes one with the default corners.
    void OnCreate() override;

    // When non-zero, the stage to play instead of the saved one.
    int Stage() const { return stage; }
    void SetStageOverride(int stageNo) { stage = stageNo; }

    float BoderMin_X() const { return m_stage->boderPoint01().x; }
    float BoderMax_X() const { return m_stage->boderPoint02().x; }
    float BoderMin_Z() const { return m_stage->boderPoint01().z; }
    float BoderMax_Z() const { return m_stage->boderPoint02().z; }

    // Where units may stand and boxes drop: the field less what the HUD's controls cover.
    const FieldArea& field() const { return m_field; }
    // The HUD hands over the canvas rectangles of its controls once it is built.
    void SetCoveredCanvas(std::vector<HudRect> covered);

    void StageBg() { m_stage->SetStageBg(); }
    kunai::Stage& stageObject() const { return *m_stage; }

  private:
    int stage = 0;
    kunai::Stage* m_stage = nullptr;
    FieldArea m_field;
};

}  // namespace kunai
