/*
 * Works the relic popup through its buttons and compares what it shows with the stored relics and
 * gold. A case first gives the user pieces and gold, then opens the popup and reads its rows and
 * the details of the selected relic. A level-up is not instant: the tap starts it, and it is paid
 * about a second later, so the cases run the clock past that point before they look at level,
 * pieces and gold. Widget paths count rows from 0, while selectIndex counts from 1.
 */
#include "game/screens/popup_relic.h"
#include "screens/screens_fixture.h"

namespace kunai {
namespace {

using testing_support::ScreensFixture;

class RelicScreenTest : public ScreensFixture {
  protected:
    // Dereferenced without a check, as is the image below, so the popup and the widget path must
    // exist.
    Popup_Relic& relics() { return static_cast<Popup_Relic&>(*ui().popup(UIPopup::Relic)); }
    Image& DetailImage() { return *hud().Find<Image>("Popup_Relic/image_Relic"); }
};

TEST_F(RelicScreenTest, AnEmptyCollectionListsEveryKindLockedAndOffersNoLevelUp) {
    Start();
    Tap("relicButton");
    // Fatal, because the paths and indexes below rely on there being two rows.
    ASSERT_EQ(relics().item_Relics().size(), 2u);
    for (const auto& item : relics().item_Relics())
        EXPECT_EQ(item->SlotType(), RelicSlotType::Lock);
    EXPECT_FALSE(Shown("Popup_Relic/tr_Have/0/text_Level"));
    EXPECT_FALSE(Shown("Popup_Relic/tr_Have/0/text_Name"));
    // Opaque black leaves only the outline of the picture to be seen.
    EXPECT_EQ(hud().Find<Image>("Popup_Relic/tr_Have/0/image_Relic")->tint, (Color{0, 0, 0, 1}));
    EXPECT_TRUE(Shown("Popup_Relic/tr_Have/0/locked"));  // under its veil with the lock
    EXPECT_EQ(relics().selectIndex(), 1);
    // Pieces held over pieces needed.
    EXPECT_EQ(TextAt("Popup_Relic/text_Count"), "0/1");
    EXPECT_EQ(DetailImage().tint, (Color{0, 0, 0, 1}));
    // upgradeDis and upgrade stand in for each other: one shows when a level-up is possible, the
    // other when it is not.
    EXPECT_TRUE(Shown("Popup_Relic/upgradeDis"));
    EXPECT_FALSE(Shown("Popup_Relic/upgrade"));
}

TEST_F(RelicScreenTest, ExactPiecesAreFullAndALevelUpSpendsTheNewLevelsPiecesAndPrice) {
    Start();
    user().AddGold(500);
    user().SaveRelicPiece(RelicDef::NearAttackUp, 2);  // level 1 with 2 pieces; level 2 needs 2
    Tap("relicButton");
    EXPECT_EQ(relics().item_Relics()[0]->SlotType(), RelicSlotType::PieceFull);
    EXPECT_TRUE(Shown("Popup_Relic/tr_Have/0/pieceFull"));
    EXPECT_FALSE(Shown("Popup_Relic/tr_Have/0/locked"));
    // The price says its currency.
    EXPECT_EQ(hud().Find<Image>("Popup_Relic/upgrade/image_PriceType")->sprite, "Image/UI/icon_gold");
    EXPECT_TRUE(Shown("Popup_Relic/upgrade/image_PriceType"));
    EXPECT_EQ(TextAt("Popup_Relic/tr_Have/0/pieceFull/text_FullCount"), "2/2");
    EXPECT_EQ(TextAt("Popup_Relic/text_Count"), "2/2");
    EXPECT_EQ(TextAt("Popup_Relic/Next/text_NextValue"), "20%");
    ASSERT_TRUE(relics().IsUpgrade());

    Tap("Popup_Relic/upgrade");
    Tap("Popup_Relic/upgrade");  // ignored while the level-up runs
    // Just past the second that the level-up takes.
    RunFor(1.1f);
    const RelicInfo& info = *user().GetRelicInfo(RelicDef::NearAttackUp);
    EXPECT_EQ(info.level, 2);
    EXPECT_EQ(info.piece, 0);
    // One price of 100 is gone from 500. Had the second tap counted as well, the gold or the
    // pieces would not fit these values.
    EXPECT_FLOAT_EQ(user().CurrentGold(), 400);
    // The 2 pieces are spent and the next level asks for 3, so the row falls back from full to
    // lacking.
    EXPECT_EQ(relics().item_Relics()[0]->SlotType(), RelicSlotType::PieceLack);
    EXPECT_EQ(TextAt("Popup_Relic/text_Count"), "0/3");
    RunFor(0.5f);
    EXPECT_FALSE(Shown("Popup_Relic/upgradeEffect"));
}

TEST_F(RelicScreenTest, ALevelUpIsPaidAtThePriceAndBalanceOfTheMomentItIsPaid) {
    Start();
    // Enough for the price of 100 at the tap, but only 50 remain when the level-up comes to be
    // paid. It then takes neither gold nor pieces.
    user().AddGold(150);
    user().SaveRelicPiece(RelicDef::NearAttackUp, 2);
    Tap("relicButton");
    ASSERT_TRUE(relics().IsUpgrade());
    Tap("Popup_Relic/upgrade");
    // The gold goes elsewhere during the level-up's second: the level-up is not paid, so not bought.
    ASSERT_TRUE(user().UseGold(100, true));
    RunFor(1.1f);
    const RelicInfo& info = *user().GetRelicInfo(RelicDef::NearAttackUp);
    EXPECT_EQ(info.level, 1);
    EXPECT_EQ(info.piece, 2);
    EXPECT_FLOAT_EQ(user().CurrentGold(), 50);
    EXPECT_EQ(TextAt("Popup_Relic/text_Level"), "Lv.1");
    EXPECT_TRUE(Shown("Popup_Relic/upgradeDis"));
}

TEST_F(RelicScreenTest, ClosingWithinTheFirstSecondCancelsTheLevelUp) {
    Start();
    user().AddGold(500);
    user().SaveRelicPiece(RelicDef::NearAttackUp, 2);
    Tap("relicButton");
    Tap("Popup_Relic/upgrade");
    RunFor(0.5f);
    Tap("Popup_Relic/buttonClose");
    // Runs well beyond the moment the level-up would have been paid, so one that outlived the
    // popup would show in the level or the gold.
    RunFor(2);
    EXPECT_EQ(user().GetRelicInfo(RelicDef::NearAttackUp)->level, 1);
    EXPECT_FLOAT_EQ(user().CurrentGold(), 500);
    Tap("relicButton");
    EXPECT_FALSE(Shown("Popup_Relic/upgradeEffect"));
}

TEST_F(RelicScreenTest, TheTopLevelShowsMaxAndNoNextLevel) {
    Start();
    user().SaveRelicPiece(RelicDef::MeteorSkillAttackUp, 5);
    // Raises the level directly in the user's data, without the popup and without gold. Level 2 is
    // the top level of this relic.
    user().SaveRelicUpgrade(RelicDef::MeteorSkillAttackUp);
    Tap("relicButton");
    Tap("Popup_Relic/tr_Have/1");
    EXPECT_EQ(relics().item_Relics()[1]->SlotType(), RelicSlotType::Max);
    EXPECT_TRUE(relics().IsMax());
    EXPECT_EQ(TextAt("Popup_Relic/text_Count"), "Max");
    EXPECT_EQ(TextAt("Popup_Relic/upgradeDis/text_PriceDis"), "Max");
    // "Max" is not a price, so no currency stands beside it.
    EXPECT_FALSE(Shown("Popup_Relic/upgradeDis/image_PriceType"));
    // The details write the level as "Lv 2" and the row as "Lv.2"; the two texts differ on purpose
    // of the check.
    EXPECT_EQ(TextAt("Popup_Relic/Current/text_CurrentLevel"), "Lv 2");
    EXPECT_FALSE(Shown("Popup_Relic/Next"));
    EXPECT_TRUE(Shown("Popup_Relic/upgradeDis"));
    EXPECT_EQ(TextAt("Popup_Relic/tr_Have/1/text_Level"), "Lv.2");
}

TEST_F(RelicScreenTest, TheNewMarkerShowsForOneOpeningAndARefreshKeepsTheSelection) {
    Start();
    user().SaveRelicPiece(RelicDef::MeteorSkillAttackUp, 1);
    Tap("relicButton");
    EXPECT_TRUE(Shown("Popup_Relic/tr_Have/1/newRelic"));
    EXPECT_FALSE(Shown("Popup_Relic/tr_Have/0/newRelic")) << "a locked relic is not marked";
    // Opening the popup has already cleared the stored flag while the marker is still on show, so
    // the marker on the open list cannot be read from that flag again.
    EXPECT_FALSE(user().IsNewRelic(RelicDef::MeteorSkillAttackUp));

    Tap("Popup_Relic/tr_Have/1");
    // The second row is selected, index 2, so a refresh that fell back to the first row would be
    // noticed.
    relics().RefreshItem();
    EXPECT_EQ(relics().selectIndex(), 2);
    EXPECT_TRUE(Shown("Popup_Relic/tr_Have/1/newRelic")) << "a refresh while open keeps the marker";
    EXPECT_EQ(TextAt("Popup_Relic/text_Name"), "Meteor");

    Tap("Popup_Relic/buttonClose");
    Tap("relicButton");
    EXPECT_EQ(relics().selectIndex(), 1) << "reopening selects the first item";
    EXPECT_FALSE(Shown("Popup_Relic/tr_Have/1/newRelic")) << "the marker shows for one opening only";
}

TEST_F(RelicScreenTest, GoldThatPaysALevelUpRefreshesTheShownCollectionAndKeepsTheSelection) {
    Start();
    user().SaveRelicPiece(RelicDef::NearAttackUp, 2);
    // Both relics have their pieces and lack only gold, so the outcome depends on which one is
    // selected.
    user().SaveRelicPiece(RelicDef::MeteorSkillAttackUp, 2);
    Tap("relicButton");
    Tap("Popup_Relic/tr_Have/1");
    EXPECT_TRUE(Shown("Popup_Relic/upgradeDis")) << "no gold for the level-up";
    // Exactly the price: a balance equal to it is enough, and the level-up leaves 0.
    user().AddGold(100);
    // Lets the change of gold reach the open list and the alert on the HUD button before they are
    // read.
    Tick();
    EXPECT_TRUE(Shown("relicButton/relicUpgradeAlert"));
    EXPECT_EQ(TextAt("Popup_Relic/text_Name"), "Meteor");
    EXPECT_TRUE(relics().IsUpgrade());
    Tap("Popup_Relic/upgrade");
    RunFor(1.1f);
    EXPECT_EQ(user().GetRelicInfo(RelicDef::MeteorSkillAttackUp)->level, 2);
    EXPECT_FLOAT_EQ(user().CurrentGold(), 0);
}

}  // namespace
}  // namespace kunai
