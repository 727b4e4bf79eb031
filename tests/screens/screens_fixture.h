/*
 * Gives the screen tests a running game that they can operate like a player. A test may first
 * adjust the rows, then calls Start(), and from there presses widgets by HUD path, steps frames
 * and reads back texts, visibility and saved data. The accessors reach the managers through their
 * singletons, so they are meant for use after Start(). The rows include the special cases that the
 * tests need, such as an upgrade kind with a single row, one with Upgrade 0 and one priced with a
 * video.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/data_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/world.h"
#include "support/temp_assets.h"
#include "support/unit_tables.h"

namespace kunai::testing_support {

// A world with the HUD, the popups and small progression tables: the unit fixture's units plus
// upgrade, relic, skill, stage, box and stage-reward rows chosen for the screens. Tests may change the
// row lists before Start().
class ScreensFixture : public ::testing::Test, protected UnitTables {
  protected:
    // Frames have a fixed length, so a simulated time always takes the same number of steps.
    static constexpr float kStep = 1.0f / 60;

    // Name_KOR,Name_ENG,Type,Level,Pricetype,Price,Amount,Value,Value2,Sprite,Unit,Upgrade
    std::vector<std::string> upgradeTable{
        "공격,Attack,12,1,2,0,1,0,0,Image/Icon/Upgrade_NinjaAttackUp,%,1",
        "공격,Attack,12,2,2,100,1,50,0,Image/Icon/Upgrade_NinjaAttackUp,%,1",
        "공격,Attack,12,3,2,200,1,100,0,Image/Icon/Upgrade_NinjaAttackUp,%,1",
        "인구,Population,3,1,2,0,1,12.7,0,Image/Icon/Upgrade_NinjaPopulationMaxUpgrade,,1",
        "인구,Population,3,2,2,50,1,14,0,Image/Icon/Upgrade_NinjaPopulationMaxUpgrade,,1",
        "인구,Population,3,3,2,80,1,16,0,Image/Icon/Upgrade_NinjaPopulationMaxUpgrade,,1",
        "골드,Gold,9,1,2,0,1,5,0,Image/Icon/Upgrade_GoldRewardUpgrade,%,1",
        "다이아,Diamond,10,1,2,0,1,0,0,Image/Icon/Upgrade_DiamondGetUpgrade,%,0",
        "다이아,Diamond,10,2,2,170,1,2,0,Image/Icon/Upgrade_DiamondGetUpgrade,%,0",
        "보스,Boss time,13,1,2,0,1,0,0,Image/Icon/Upgrade_AddBossTime,s,1",
        "보스,Boss time,13,2,3,0,1,5,0,Image/Icon/Upgrade_AddBossTime,s,1",
        "분노,Rage,5,1,1,0,1,0,0,Image/Icon/Upgrade_NinjaRageUpgrade,s,1",
        "분노,Rage,5,2,1,20,1,12.7,0,Image/Icon/Upgrade_NinjaRageUpgrade,s,1",
        "고용,Hire,1,1,2,0,1,0,0,Image/Icon/Upgrade_NinjaSeedUpgrade,,1",
        "고용,Hire,1,2,2,30,1,0,0,Image/Icon/Upgrade_NinjaSeedUpgrade,,1",
    };
    // Name_KOR,Name_ENG,Type,Rarity,Level,Pricetype,Price,UpgradePiece,Value,Sprite,Unit,Desc_KOR,Desc_ENG
    std::vector<std::string> relicTable{
        "칼,Blade,1,1,1,2,0,1,10,Image/Icon/Relic_NearAttackUp,%,d,Melee damage",
        "칼,Blade,1,1,2,2,100,2,20,Image/Icon/Relic_NearAttackUp,%,d,Melee damage",
        "칼,Blade,1,1,3,2,200,3,30,Image/Icon/Relic_NearAttackUp,%,d,Melee damage",
        "운석,Meteor,22,2,1,2,0,1,50,Image/Icon/Relic_MeteorSkillAttackUp,%,d,Meteor damage",
        "운석,Meteor,22,2,2,2,100,2,100,Image/Icon/Relic_MeteorSkillAttackUp,%,d,Meteor damage",
    };
    // Skill,RunTime,CoolTime,OpenStage,Name_KOR,Name_ENG,Desc_KOR,Desc_ENG,GetReward
    std::vector<std::string> skillTable{
        "1,10,60,2,분노,Rage,d,d,30",
        "2,10,90,4,가속,Haste,d,d,50",
        "3,1,120,1,운석,Meteor,d,d,80",
    };
    // Stage,RewardType,RewardAmount of each stage's boss wave (each stage has one minion wave before it).
    std::vector<std::string> stageRewards{"1,2,500", "2,3,101", "3,1,30"};

    // Declared before `world`, so it is destroyed after it: members go in reverse order, and the
    // folder outlives the world that was built on it.
    std::unique_ptr<TempAssets> assets;
    std::unique_ptr<World> world;

    // Has to be called by the test itself, which leaves room to change the rows first.
    void Start();
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->frame().Tick(kStep, kStep);
    }
    // Rounds to the nearest whole frame: 2.05 s is 123 frames and 0.35 s is 21. Tests add a little
    // to a round time so that the event they wait for has surely happened.
    void RunFor(float seconds) { Tick(static_cast<int>(seconds * 60 + 0.5f)); }

    UserDataManager& user() { return *UserDataManager::instance(); }
    DataManager& data() { return *DataManager::instance(); }
    UIManager& ui() { return *UIManager::instance(); }
    Hud& hud() { return world->hud(); }

    // Presses a shown, interactable button by its HUD path; fails the test when it cannot.
    void Tap(const std::string& path) { EXPECT_TRUE(hud().Press(path)) << path; }
    // A missing widget is recorded as a failure and read as "", so the test goes on without
    // touching a null pointer.
    std::string TextAt(const std::string& path) {
        Text* text = hud().Find<Text>(path);
        EXPECT_NE(text, nullptr) << path;
        return text ? text->text : "";
    }
    // False also when only a parent is hidden. A path that does not exist fails the test, so a
    // mistyped path cannot pass as a hidden widget.
    bool Shown(const std::string& path) {
        Widget* widget = hud().Find(path);
        EXPECT_NE(widget, nullptr) << path;
        return widget && widget->activeInHierarchy();
    }
    bool PopupShown(UIPopup id) { return ui().popup(id)->isShown(); }
};

}  // namespace kunai::testing_support
