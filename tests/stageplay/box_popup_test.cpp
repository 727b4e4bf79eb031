#include <gtest/gtest.h>

#include "game/screens/popup_boss_kill.h"
#include "game/screens/popup_open_box.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/widget.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// Gold 10 and two pieces of a rarity-1 relic, every time.
constexpr const char* kRelicBox = "901,1,10,10,0,1,1,100,2,2,0,1,1,0,1,1,1400";
// Gold 10 only.
constexpr const char* kGoldBox = "902,1,10,10,0,1,1,0,1,1,0,1,1,0,1,1,1400";

class BoxPopupTest : public StageFixture {
  protected:
    BoxPopupTest() {
        ReplaceRows("Box", "90", {kRelicBox, kGoldBox});
        // One relic of each rarity, each with a single level.
        ReplaceRows("Relic", "",
                    {"A,A,1,1,1,2,100,1,5,Image/Icon/Relic_NearAttackUp,%,a,a",
                     "B,B,2,2,1,2,100,1,5,Image/Icon/Relic_LongAttackUp,%,b,b",
                     "C,C,3,3,1,2,100,1,5,Image/Icon/Relic_MagicAttackUp,%,c,c"});
    }
    Popup_OpenBox& box() { return PopupAs<Popup_OpenBox>(UIPopup::OpenBox); }
    bool Active(UIPopup id, const char* path) {
        return UIManager::instance()->popup(id)->panel().Find(path)->activeSelf();
    }
    void OpenBox(int boxId, int openType, bool stageClear) {
        UIManager::instance()->SetPopup(UIPopup::OpenBox, {boxId, openType, stageClear});
    }
    // Waits for the stage entry to finish so that nothing else opens popups meanwhile.
    void Settle() {
        ASSERT_TRUE(TickUntil([&] { return !UIManager::instance()->IsActivePopup(); }));
    }
};

TEST_F(BoxPopupTest, ARelicAtItsLastLevelIsDrawnAsGoldAndShownAsGranted) {
    Start();
    Settle();
    OpenBox(901, 0, false);
    ASSERT_EQ(box().Items().size(), 2u);
    EXPECT_EQ(box().Items()[1].type, ItemType::Relic);
    EXPECT_EQ(box().Items()[1].count, 2);
    EXPECT_TRUE(box().IsRelicGet());
    EXPECT_TRUE(Active(UIPopup::OpenBox, "type_02"));
    EXPECT_FALSE(Active(UIPopup::OpenBox, "type_01"));
    box().Get_OnClick();
    ASSERT_NE(user().GetRelicInfo(RelicDef::NearAttackUp), nullptr);
    EXPECT_EQ(user().GetRelicInfo(RelicDef::NearAttackUp)->piece, 2);

    // Now owned at its only level: the same draw pays 2 × 50 gold instead.
    OpenBox(901, 0, false);
    ASSERT_EQ(box().Items().size(), 2u);
    EXPECT_EQ(box().Items()[1].type, ItemType::Gold);
    EXPECT_EQ(box().Items()[1].count, 100);
    const float gold = user().CurrentGold();
    box().Get_OnClick();
    EXPECT_FLOAT_EQ(user().CurrentGold() - gold, 110);
    EXPECT_EQ(user().GetRelicInfo(RelicDef::NearAttackUp)->piece, 2);
}

TEST_F(BoxPopupTest, AGoldOnlyBoxUsesTheOneRowLayoutAndVideoBoxesOfferNoTripling) {
    Start();
    Settle();
    OpenBox(902, 0, false);
    EXPECT_FALSE(box().IsRelicGet());
    EXPECT_TRUE(Active(UIPopup::OpenBox, "type_01"));
    EXPECT_FALSE(Active(UIPopup::OpenBox, "type_02"));
    // What is shown is what is granted: one view per item, refilled rather than added to.
    OpenBox(902, 0, false);
    Widget& row = *UIManager::instance()->popup(UIPopup::OpenBox)->panel().Find("type_01/tr_01_01");
    ASSERT_EQ(row.childCount(), box().Items().size());
    EXPECT_TRUE(row.child(0).Find("gold")->activeSelf());
    EXPECT_EQ(static_cast<Text*>(row.child(0).Find("gold/text_Count_Gold"))->text,
              std::to_string(box().Items()[0].count));
    EXPECT_TRUE(Active(UIPopup::OpenBox, "type_01/AdsGet"));
    OpenBox(902, 1, false);
    EXPECT_FALSE(Active(UIPopup::OpenBox, "type_01/AdsGet"));
    EXPECT_FALSE(Active(UIPopup::OpenBox, "type_02/AdsGet"));
}

TEST_F(BoxPopupTest, AWatchedVideoTriplesEverythingAndAClosedOnePaysNothing) {
    struct Case {
        LocalAdSettings::Mode mode;
        float gold;
        int pieces;
    };
    for (const Case c :
         {Case{LocalAdSettings::Mode::Watch, 30, 6}, Case{LocalAdSettings::Mode::Close, 0, 0}}) {
        WipeSave();
        ads.mode = c.mode;
        Start();
        Settle();
        OpenBox(901, 0, false);
        const float gold = user().CurrentGold();
        box().AdsGet_OnClick();
        ASSERT_TRUE(TickUntil([&] { return !Shown(UIPopup::OpenBox); }, 30));
        EXPECT_FLOAT_EQ(user().CurrentGold() - gold, c.gold);
        const RelicInfo* relic = user().GetRelicInfo(RelicDef::NearAttackUp);
        EXPECT_EQ(relic ? relic->piece : 0, c.pieces);
    }
}

TEST_F(BoxPopupTest, TakingABossBoxLeadsToTheNextBoxTheOpenStageOrTheLastStageAgain) {
    // A second queued boss box comes next, before any stage move.
    Start();
    Settle();
    // Later stages open every skill; say they were seen so that no new-skill notice waits for a tap.
    user().SaveSkillNewLevel(static_cast<int>(SkillType::Meteor));
    user().SetOpenStage(2);
    user().SaveBossBoxId(902);
    user().SaveBossBoxId(902);
    UIManager::instance()->SetPopup(UIPopup::BossKill);
    PopupAs<Popup_BossKill>(UIPopup::BossKill).Open_OnClick();
    ASSERT_TRUE(Shown(UIPopup::OpenBox));
    EXPECT_EQ(user().BossBoxIds().size(), 1u);
    box().Get_OnClick();
    EXPECT_TRUE(Shown(UIPopup::BossKill));
    PopupAs<Popup_BossKill>(UIPopup::BossKill).Open_OnClick();
    box().Get_OnClick();
    EXPECT_TRUE(user().BossBoxIds().empty());
    Tick(1.1);
    EXPECT_EQ(gm().StageNo(), 2);

    // On the last stage the stage runs again instead.
    const int last = static_cast<int>(DataManager::instance()->StageList().size());
    user().SetOpenStage(last);
    gm().StartStageMove(last);
    ASSERT_TRUE(TickUntil([&] { return gm().StageNo() == last; }));
    Settle();
    OpenBox(902, 0, true);
    box().Get_OnClick();
    Tick(1.1);
    EXPECT_EQ(gm().StageNo(), last);
    EXPECT_EQ(gm().WaveNo(), 1);
}

}  // namespace
}  // namespace kunai::testing_support
