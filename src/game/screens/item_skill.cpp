/*
 * Takes a skill button from locked to ready, in use, cooling down and back to ready. The state is
 * not stored but derived from three flags, and m_remainTime serves both timed phases, first the
 * use and then the cool-down. SetSkill must open the item before a tap has any effect;
 * Ready_OnClick then starts the skill and Update counts the time and switches phases. The meteor
 * skill also runs a sequence that drops bodies while m_useSkill is set.
 */
#include "game/screens/item_skill.h"

#include <cmath>

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/play_events.h"
#include "game/save/user_data_manager.h"
#include "game/screens/meteor.h"
#include "game/screens/screen_widgets.h"
#include "game/stageplay/map_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/asset_instance.h"
#include "platform/engine/collider.h"
#include "platform/engine/falling_body.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {

namespace {

// The state groups in SkillStatus order from Ready.
constexpr const char* kStatusGroups[] = {"statusReady", "statusUse", "statusCoolTime", "statusLock"};
constexpr float kMeteorRadius = 0.6f;
// The push of the first physics step: an acceleration of 1000 units/s² over one 0.02 s step.
constexpr float kMeteorPush = -1000.0f * 0.02f;
constexpr float kGroundDepth = 10.0f;

std::string WholeSecondsLeft(float seconds) {
    // Rounds up, so 0.2 seconds still reads as 1 and the label shows 0 only when the time is used
    // up.
    return Function::RemainTimeString(static_cast<int>(std::ceil(seconds)));
}

}  // namespace

Item_Skill::Item_Skill(Widget& widget, SkillType type, float useTime)
    : m_widget(widget), m_skillType(type), m_useTime(useTime) {}

void Item_Skill::OnCreate() {
    Button& ready = Part<Button>(m_widget, "statusReady/Ready");
    // Clearing the listeners first keeps one tap from being handled twice if OnCreate runs again
    // for the same button.
    ready.RemoveAllListeners();
    ready.AddListener([this] {
        if (status() == SkillStatus::Ready)
            Ready_OnClick();
    });
    // Only the id is kept, and tr_meteor() looks the object up at each use.
    m_meteorParent = World::current().scene().Create("tr_meteor", &transform()).id();
}

SceneObject& Item_Skill::tr_meteor() const {
    // The result of Find is dereferenced directly, so OnCreate must have run and the parent must
    // still be in the scene.
    return *World::current().scene().Find(m_meteorParent);
}

SkillStatus Item_Skill::status() const {
    // The order of the tests matters: a closed skill is locked whatever the other flags say, and
    // use comes before cool-down.
    if (!m_Open)
        return SkillStatus::Lock;
    if (m_useSkill)
        return SkillStatus::Use;
    if (m_coolTimeSkill)
        return SkillStatus::CoolTime;
    return SkillStatus::Ready;
}

void Item_Skill::ShowStatus(SkillStatus shown) {
    // Group 0 belongs to Ready, group 1 to the value after it, and so on. The four states must
    // therefore stay consecutive in the enum and in the order of kStatusGroups.
    for (int i = 0; i < 4; ++i)
        ShowPart(m_widget, kStatusGroups[i],
                 i + static_cast<int>(SkillStatus::Ready) == static_cast<int>(shown));
}

void Item_Skill::SetSkill() {
    ShowPart(m_widget, "coolTimeInfo", false);
    ShowPart(m_widget, "lockInfo", false);
    _skillData = DataManager::instance()->GetSkillData(m_skillType);
    // An open skill is left as it is, so a repeated call during use or cool-down does not put the
    // button back to ready.
    if (!_skillData || m_Open)
        return;
    UserDataManager& user = *UserDataManager::instance();
    if (user.OpenStage() < _skillData->OpenStage) {
        WriteText(m_widget, "statusLock/text_LockStage", std::to_string(_skillData->OpenStage));
        ShowStatus(SkillStatus::Lock);
        return;
    }
    m_Open = true;
    ShowStatus(SkillStatus::Ready);
    // The saved number only grows: opening a skill with a lower value leaves it unchanged.
    const int value = static_cast<int>(m_skillType);
    if (user.SkillNewLevel() < value)
        user.SaveSkillNewLevel(value);
}

void Item_Skill::Ready_OnClick() {
    if (!_skillData || !m_Open)
        return;
    // Set before the switch, because MeteorRain loops only while this flag stands.
    m_useSkill = true;
    World::current().events().Post(SkillUsed{m_skillType});
    // The table's run time is the default. For Acc and Rage an upgrade row above level 0 replaces
    // it with its value cut to whole seconds, so 7.8 gives 7.
    m_remainTime = static_cast<float>(_skillData->RunTime);
    ShowStatus(SkillStatus::Use);
    const DataManager& data = *DataManager::instance();
    switch (m_skillType) {
        case SkillType::Meteor:
            // Must come before the flag below is set, since EnsureGround returns early once
            // m_meteorObject is true and no slab would be made.
            EnsureGround();
            m_meteorObject = true;
            m_meteorSequence = StartSequence(MeteorRain());
            break;
        case SkillType::Acc:
            if (const UpgradeData* row = data.GetUpgradeItemCurrentLevel(UpgradeDef::NinjaAccUpgrade);
                row && row->Level > 0)
                m_remainTime = std::trunc(row->Value);
            UnitManager::instance()->SetSkillAcc(m_useTime);
            break;
        case SkillType::Rage:
            if (const UpgradeData* row = data.GetUpgradeItemCurrentLevel(UpgradeDef::NinjaRageUpgrade);
                row && row->Level > 0)
                m_remainTime = std::trunc(row->Value);
            UnitManager::instance()->SetSkillRage(m_useTime);
            break;
        default:
            break;
    }
}

void Item_Skill::Update() {
    const float dt = World::current().clock().deltaTime;
    if (m_useSkill) {
        // The counter may end a little below 0 in this branch; the phase changes in the Update
        // after that.
        if (m_remainTime > 0) {
            m_remainTime -= dt;
            WriteText(m_widget, "statusUse/text_UseTime", WholeSecondsLeft(m_remainTime));
            Part<Image>(m_widget, "statusUse/image_UseTime").SetFillAmount(m_remainTime / m_useTime);
        } else {
            m_useSkill = false;
            // The same counter starts again with the cool-down. The block below already sees
            // m_coolTimeSkill in this pass, so the first frame's time is taken off at once.
            m_remainTime = static_cast<float>(_skillData->CoolTime);
            m_coolTimeSkill = true;
            ShowStatus(SkillStatus::CoolTime);
        }
    }
    if (m_coolTimeSkill) {
        if (m_remainTime > 0) {
            m_remainTime -= dt;
            WriteText(m_widget, "statusCoolTime/text_CoolTime", WholeSecondsLeft(m_remainTime));
        } else {
            m_remainTime = 0;
            m_useSkill = false;
            m_coolTimeSkill = false;
            ShowStatus(SkillStatus::Ready);
        }
    }
}

void Item_Skill::StopAllSkill() {
    // Ending a shower sets the time to 0 and leaves m_useSkill to Update, which then moves on to
    // the cool-down just as after a full run.
    if (m_skillType != SkillType::Meteor)
        return;
    // Only a shower in progress ends; a cool-down already running keeps its time, or moving between
    // stages would make the meteor free.
    if (m_useSkill)
        m_remainTime = 0;
    // A copy of the child list, so destroying the meteors cannot disturb the loop over it.
    const std::vector<Transform*> falling = tr_meteor().transform().children();
    for (Transform* meteor : falling)
        World::current().scene().Destroy(meteor->sceneObject());
}

Sequence Item_Skill::MeteorRain() {
    // The flag is read again after each wait, so the sequence ends by itself once the use is over.
    while (m_useSkill) {
        DropMeteor();
        co_await WaitGame(kMeteorInterval);
    }
}

void Item_Skill::DropMeteor() {
    SceneObject* meteor = InstantiateAsset(kMeteorAsset, &tr_meteor().transform());
    // If the asset cannot be made, a bare object takes its place; the collider, listener and
    // falling body are added in either case.
    if (!meteor)
        meteor = &World::current().scene().Create("Meteor", &tr_meteor().transform());
    Collider& trigger = meteor->AddComponent<Collider>(ColliderShape::Sphere(kMeteorRadius));
    trigger.SetTrigger(true);
    trigger.SetListener(&meteor->AddComponent<Meteor>());
    // The push is -1000 * 0.02 = -20 along y, straight down.
    meteor->AddComponent<FallingBody>().Push({0, kMeteorPush, 0});
    meteor->transform().SetPosition(Function::GetRandomPosition());
}

// The meteors land on the battlefield's ground: a trigger slab tagged "Ground" under the whole field,
// made with the first meteor shower.
void Item_Skill::EnsureGround() {
    // The flag is set by the first shower and the slab is made once; later showers use it again.
    if (m_meteorObject)
        return;
    const MapManager& map = *MapManager::instance();
    const float width = map.BoderMax_X() - map.BoderMin_X();
    const float depth = map.BoderMax_Z() - map.BoderMin_Z();
    SceneObject& ground = World::current().scene().Create("Ground", &transform());
    ground.SetTag("Ground");
    // With a thickness of 10 the centre lies at -5, which puts the top of the slab at height 0.
    ground.transform().SetPosition({(map.BoderMin_X() + map.BoderMax_X()) / 2, -kGroundDepth / 2,
                                    (map.BoderMin_Z() + map.BoderMax_Z()) / 2});
    // Adding 4 * 0.6 = 2.4 to each side length extends the slab by 1.2 past each border, a full
    // meteor diameter, so one that falls on the edge still meets the ground.
    ground
        .AddComponent<Collider>(
            ColliderShape::Box({width + 4 * kMeteorRadius, kGroundDepth, depth + 4 * kMeteorRadius}))
        .SetTrigger(true);
}

}  // namespace kunai
