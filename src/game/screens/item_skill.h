#pragma once

#include "game/core/enums.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/scene_object.h"

namespace kunai {

class Widget;
struct SkillData;

// One skill button of the HUD: locked until the highest open stage reaches the skill's opening
// stage, then ready; a tap uses it for its run time, a cool-down follows. The meteor skill drops a
// meteor every 0.3 s of its use phase.
class Item_Skill : public Behaviour {
  public:
    static constexpr float kMeteorInterval = 0.3f;
    static constexpr const char* kMeteorAsset = "Prefab/Effect/Meteor";

    Item_Skill(Widget& widget, SkillType type, float useTime);

    void OnCreate() override;
    void Update() override;

    // The unlock check of a stage start.
    void SetSkill();
    void Ready_OnClick();
    // A stage move: the meteor button ends its use phase and its meteors in the air are removed.
    void StopAllSkill();

    SkillType skillType() const { return m_skillType; }
    SkillStatus status() const;
    float remainTime() const { return m_remainTime; }
    // The parent of the falling meteors.
    SceneObject& tr_meteor() const;

  private:
    void ShowStatus(SkillStatus status);
    Sequence MeteorRain();
    void DropMeteor();
    void EnsureGround();

    Widget& m_widget;
    SkillType m_skillType;
    float m_useTime;
    const SkillData* _skillData = nullptr;
    bool m_Open = false;
    bool m_useSkill = false;
    bool m_coolTimeSkill = false;
    float m_remainTime = 0;
    bool m_meteorObject = false;
    ObjectId m_meteorParent = 0;
    SequenceHandle m_meteorSequence;
};

}  // namespace kunai
