#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ads/ad_manager.h"
#include "game/screens/popup_offline.h"
#include "game/screens/popup_open_box.h"
#include "game/screens/popup_upgrade.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/hud.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// Gold 10 and diamonds 2, every time; the stage's free box and runner box too.
constexpr const char* kPayingBox = "903,1,10,10,100,2,2,0,1,1,0,1,1,0,1,1,1400";
// Stage 1 earns 10 gold a minute away; its shop pays 20 diamonds or 96 gold.
constexpr const char* kPayingReward = "1,903,10,10,0,1,2,0,1,1,0,1,1,0,1,1,20,96,903,15,150";

// The gold bonus as a ladder whose level 2 is paid by watching a video, the kind of offer these controls
// must answer once.
constexpr const char* kBonusStart =
    "골드 획득량 증가,Gold Bonus,9,1,2,0,1,0,0,Image/Icon/Upgrade_GoldRewardUpgrade,%,1";
constexpr const char* kVideoBonus =
    "골드 획득량 증가,Gold Bonus,9,2,3,0,1,5,0,Image/Icon/Upgrade_GoldRewardUpgrade,%,1";

// The shop's diamond and gold entries.
constexpr const char* kDia = "Popup_Shop/itemList/0/Buy";
constexpr const char* kGold = "Popup_Shop/itemList/1/Buy";

// How the local ad network answers: a video ready at once, one still loading when it is asked for, one
// the player closes halfway, one that never displays.
LocalAdSettings AdReady() {
    return {};
}
LocalAdSettings AdLoading() {
    return {.loadSeconds = 20};
}
LocalAdSettings AdClosedEarly() {
    return {.mode = LocalAdSettings::Mode::Close};
}
LocalAdSettings AdFailing() {
    return {.mode = LocalAdSettings::Mode::Fail};
}

// Every paying control of the game, pressed the way an impatient player does: twice, or the other
// answer while the video loads or plays. Each offer takes exactly one answer.
class PayingControlsTest : public StageFixture {
  protected:
    PayingControlsTest() {
        ReplaceRows("Box", "90", {kPayingBox});
        ReplaceRows("StageReward", "1,", {kPayingReward});
        ReplaceRows("Upgrade", "골드 획득량 증가,Gold Bonus,9,", {kBonusStart, kVideoBonus});
    }

    static float HireLevelPrice(int level) {
        return static_cast<float>(
            DataManager::instance()->GetUpgradeItem(UpgradeDef::NinjaSeedUpgrade, level)->Price);
    }

    // Starts with `settings` and waits until the first start's boss alert has gone; the field takes no
    // ninja.
    void StartWith(LocalAdSettings settings) {
        WipeSave();
        ads = settings;
        Start();
        ASSERT_TRUE(TickUntil([] { return !UIManager::instance()->IsActivePopup(); }));
        // No ninja is hired, so no kill pays into the wallet while the videos run.
        DataManager::instance()->GenericData().PlayUnitMaxCount = 0;
    }
    // A finger on the button for two frames; whether it was there to press.
    bool Tap(const std::string& path) {
        const bool pressed = game->world().hud().Press(path);
        Tick(2 * kStep);
        return pressed;
    }
    // Long enough for the slowest video to load, play and answer, and for every icon to land.
    void Settle() { Tick(40); }
    std::string UpgradeItem(UpgradeDef kind) {
        const auto& items = PopupAs<Popup_Upgrade>(UIPopup::Enhance).itemList();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->itemType() == kind)
                return "Popup_Upgrade/itemList/" + std::to_string(i) + "/upgradeButton";
        ADD_FAILURE() << "kind not listed";
        return "";
    }
};

// The box popup and the offline offer: a plain take, or three times as much for a video.
TEST_F(PayingControlsTest, ARewardPopupPaysOnceWhateverIsPressedWhileItsVideoLoadsOrPlays) {
    enum class Offer { Box, BossBox, Offline };
    struct Case {
        const char* name;
        Offer offer;
        LocalAdSettings ads;
        std::vector<const char*> taps;
        int multiplier;
    };
    const Case cases[] = {
        {"box: take twice", Offer::Box, AdReady(), {"Get", "Get"}, 1},
        {"box: video twice", Offer::Box, AdReady(), {"AdsGet", "AdsGet"}, 3},
        {"box: take while the video plays", Offer::Box, AdReady(), {"AdsGet", "Get"}, 3},
        {"box: take while the video loads", Offer::Box, AdLoading(), {"AdsGet", "Get"}, 3},
        {"box: take while a closed video answers", Offer::Box, AdClosedEarly(), {"AdsGet", "Get"}, 0},
        {"box: take while a failing video retries", Offer::Box, AdFailing(), {"AdsGet", "Get"}, 0},
        {"boss box: take while the video loads", Offer::BossBox, AdLoading(), {"AdsGet", "Get"}, 3},
        {"boss box: take while the video plays", Offer::BossBox, AdReady(), {"AdsGet", "Get", "Get"}, 3},
        {"offline: take twice", Offer::Offline, AdReady(), {"Get", "Get"}, 1},
        {"offline: take while the video plays", Offer::Offline, AdReady(), {"AdsGet", "Get"}, 3},
        {"offline: take while the video loads", Offer::Offline, AdLoading(), {"AdsGet", "Get"}, 3},
        {"offline: video twice", Offer::Offline, AdLoading(), {"AdsGet", "AdsGet", "Get"}, 3},
        {"offline: take while a closed video answers", Offer::Offline, AdClosedEarly(), {"AdsGet", "Get"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.ads);
        UIManager& ui = *UIManager::instance();
        std::string popup = "Popup_OpenBox";
        const std::vector<RewardItem>* items = &PopupAs<Popup_OpenBox>(UIPopup::OpenBox).Items();
        switch (c.offer) {
            case Offer::Box:
                ui.SetPopup(UIPopup::OpenBox, {903, 0, false});
                break;
            case Offer::BossBox:
                user().SaveBossBoxId(903);
                ui.SetPopup(UIPopup::BossKill);
                ASSERT_TRUE(Tap("Popup_BossKill/Open"));
                break;
            case Offer::Offline:
                popup = "Popup_Offline";
                items = &PopupAs<Popup_Offline>(UIPopup::Offline).Items();
                ui.SetPopup(UIPopup::Offline, {120.0});
                break;
        }
        float gold = 0, diamonds = 0;
        for (const RewardItem& item : *items)
            (item.type == ItemType::Gold ? gold : diamonds) += static_cast<float>(item.count);
        ASSERT_GT(gold, 0);
        const float goldBefore = user().CurrentGold();
        const float diamondsBefore = user().CurrentDiamond();
        for (const char* button : c.taps)
            Tap(popup + "/type_01/" + button);
        Settle();
        EXPECT_FLOAT_EQ(user().CurrentGold() - goldBefore, gold * static_cast<float>(c.multiplier));
        EXPECT_FLOAT_EQ(user().CurrentDiamond() - diamondsBefore,
                        diamonds * static_cast<float>(c.multiplier));
        EXPECT_FALSE(Shown(UIPopup::OpenBox));
        EXPECT_FALSE(Shown(UIPopup::Offline));
        EXPECT_FALSE(AdManager::instance()->IsVideoPending());
    }
}

// Every other paying control: a second tap, or a tap on another video control while a video is on
// its way, does nothing; a video not watched pays nothing, and where the game allows it the offer can
// be taken again afterwards.
TEST_F(PayingControlsTest, EveryOtherPayingControlAnswersOncePerOffer) {
    // A button, found once the popup is open.
    using Target = std::function<std::string()>;
    const auto at = [](std::string path) -> Target { return [path] { return path; }; };
    const Target bonusRow = [this] { return UpgradeItem(UpgradeDef::GoldRewardUpgrade); };
    const Target attackRow = [this] { return UpgradeItem(UpgradeDef::NinjaAttackUp); };
    struct Case {
        const char* name;
        LocalAdSettings ads;
        std::function<void()> setup;
        UIPopup popup;
        std::vector<Target> taps;
        std::function<void()> expect;
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"shop: two taps while the video loads",
         AdLoading(),
         nothing,
         UIPopup::Shop,
         {at(kDia), at(kDia)},
         [this] { EXPECT_FLOAT_EQ(user().CurrentDiamond(), 20); }},
        {"shop: the other entry while a video loads",
         AdLoading(),
         nothing,
         UIPopup::Shop,
         {at(kDia), at(kGold)},
         [this] {
             EXPECT_FLOAT_EQ(user().CurrentDiamond(), 20);
             EXPECT_EQ(TimeManager::instance()->FreeShopGoldRemainTime(), 0) << "its tap did nothing";
         }},
        {"shop: a closed video leaves the entry free to try again",
         AdClosedEarly(),
         nothing,
         UIPopup::Shop,
         {at(kDia)},
         [this] {
             EXPECT_FLOAT_EQ(user().CurrentDiamond(), 0);
             EXPECT_EQ(TimeManager::instance()->FreeShopDiaRemainTime(), 0);
             ASSERT_TRUE(Tap(kDia));
             EXPECT_TRUE(AdManager::instance()->IsVideoPending()) << "a second video is asked for";
             Settle();
         }},
        {"free box: two taps while the video loads",
         AdLoading(),
         nothing,
         UIPopup::FreeBox,
         {at("Popup_FreeBox/Open"), at("Popup_FreeBox/Open")},
         [this] {
             EXPECT_TRUE(Shown(UIPopup::OpenBox));
             EXPECT_FALSE(Shown(UIPopup::FreeBox));
             EXPECT_GT(TimeManager::instance()->FreeBoxRemainTime(), 0);
         }},
        {"free box: closed and opened again while the video loads",
         AdLoading(),
         nothing,
         UIPopup::FreeBox,
         {at("Popup_FreeBox/Open"), at("Popup_FreeBox/buttonClose"), at("FreeBox"), at("Popup_FreeBox/Open")},
         [this] {
             EXPECT_TRUE(Shown(UIPopup::OpenBox)) << "the first video still brings its box";
             EXPECT_FALSE(Shown(UIPopup::FreeBox));
         }},
        {"free box: a closed video gives no box and starts the cool-down",
         AdClosedEarly(),
         nothing,
         UIPopup::FreeBox,
         {at("Popup_FreeBox/Open")},
         [this] {
             EXPECT_FALSE(Shown(UIPopup::OpenBox));
             EXPECT_GT(TimeManager::instance()->FreeBoxRemainTime(), 0);
         }},
        {"auto-merge: two taps while the video loads",
         AdLoading(),
         nothing,
         UIPopup::AutoMerge,
         {at("Popup_AutoMerge/Auto"), at("Popup_AutoMerge/Auto")},
         [this] {
             EXPECT_TRUE(TimeManager::instance()->IsAutoMerge());
             EXPECT_FALSE(Shown(UIPopup::AutoMerge));
         }},
        {"auto-merge: the shop while its video loads",
         AdLoading(),
         nothing,
         UIPopup::AutoMerge,
         {at("Popup_AutoMerge/Auto"), at("Popup_AutoMerge/buttonClose"), at("Shop"), at(kGold)},
         [this] {
             EXPECT_TRUE(TimeManager::instance()->IsAutoMerge());
             EXPECT_FLOAT_EQ(user().CurrentGold(), 100) << "no free gold for a video never asked for";
         }},
        {"auto-merge: a closed video starts nothing",
         AdClosedEarly(),
         nothing,
         UIPopup::AutoMerge,
         {at("Popup_AutoMerge/Auto")},
         [] { EXPECT_FALSE(TimeManager::instance()->IsAutoMerge()); }},
        {"upgrade by video: two taps while the video loads",
         AdLoading(),
         nothing,
         UIPopup::Enhance,
         {bonusRow, bonusRow},
         [this] { EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::GoldRewardUpgrade), 2); }},
        {"upgrade by video: a closed video, then the list opened again",
         AdClosedEarly(),
         nothing,
         UIPopup::Enhance,
         {bonusRow},
         [this, bonusRow] {
             EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::GoldRewardUpgrade), 1);
             ASSERT_TRUE(Tap("Popup_Upgrade/buttonClose"));
             UIManager::instance()->SetPopup(UIPopup::Enhance);
             ASSERT_TRUE(Tap(bonusRow()));
             EXPECT_TRUE(AdManager::instance()->IsVideoPending()) << "the level can be tried again";
             Settle();
         }},
        {"upgrade for gold: two taps buy two levels, each at the price it showed",
         AdReady(),
         [this] { user().AddGold(400 - user().CurrentGold()); },
         UIPopup::Enhance,
         {attackRow, attackRow},
         [this] {
             EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::NinjaAttackUp), 3);
             const auto& rows = *DataManager::instance()->GetUpgradeItems(UpgradeDef::NinjaAttackUp);
             EXPECT_FLOAT_EQ(user().CurrentGold(), static_cast<float>(400 - rows[1].Price - rows[2].Price));
         }},
        {"hire level: two taps",
         AdReady(),
         // Enough for level 2, not for level 3 as well.
         [this] { user().AddGold(HireLevelPrice(2) + 1 - user().CurrentGold()); },
         UIPopup::HireLevelUp,
         {at("Popup_HireLevelUpgrade/buy"), at("Popup_HireLevelUpgrade/buy")},
         [this] {
             EXPECT_EQ(user().NinjaHireLevel(), 2);
             EXPECT_FLOAT_EQ(user().CurrentGold(), 1);
         }},
        {"new ninja: two taps on its reward",
         AdReady(),
         [this] { user().SaveNinjaNewLevel(2); },
         UIPopup::NinjaNew,
         {at("Popup_NinjaNew/Reward"), at("Popup_NinjaNew/Reward")},
         [this] { EXPECT_FLOAT_EQ(user().CurrentDiamond(), 10); }},
        {"new skill: two taps on its reward",
         AdReady(),
         [this] { user().SaveSkillNewLevel(1); },
         UIPopup::SkillNew,
         {at("Popup_SkillNew/Reward"), at("Popup_SkillNew/Reward")},
         [this] { EXPECT_FLOAT_EQ(user().CurrentDiamond(), 30); }},
        {"boss box: two taps on open with two boxes queued",
         AdReady(),
         [this] {
             user().SaveBossBoxId(903);
             user().SaveBossBoxId(903);
         },
         UIPopup::BossKill,
         {at("Popup_BossKill/Open"), at("Popup_BossKill/Open")},
         [this] {
             EXPECT_EQ(user().BossBoxIds().size(), 1u);
             EXPECT_TRUE(Shown(UIPopup::OpenBox));
         }},
        {"stage map: two taps on a cleared stage's reward",
         AdReady(),
         [this] { user().SetOpenStage(2); },
         UIPopup::World,
         {at("Popup_World/stage/0/RewardGet"), at("Popup_World/stage/0/RewardGet")},
         [this] {
             EXPECT_FLOAT_EQ(user().CurrentGold(),
                             100 + DataManager::instance()->GetStageDatas(1)->back().RewardAmount);
             EXPECT_TRUE(user().IsRewardGet(1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.ads);
        c.setup();
        UIManager::instance()->SetPopup(c.popup);
        for (const Target& target : c.taps)
            Tap(target());
        Settle();
        c.expect();
        EXPECT_FALSE(AdManager::instance()->IsVideoPending());
    }
}

// The runner is caught once; while another video is on its way it cannot be caught at all.
TEST_F(PayingControlsTest, TheRunnerIsCaughtForOneVideo) {
    StartWith(AdLoading());
    TimeManager& time = *TimeManager::instance();
    UIManager::instance()->SetPopup(UIPopup::Shop);
    ASSERT_TRUE(Tap(kDia));
    Tap("Popup_Shop/buttonClose");
    time.LoadSanta();
    time.CatchSanta();
    EXPECT_NE(units().SantaObject(), nullptr) << "the shop's video is on its way";
    Settle();
    EXPECT_FLOAT_EQ(user().CurrentDiamond(), 20);
    time.LoadSanta();  // the first one has run off meanwhile
    time.CatchSanta();
    time.CatchSanta();
    EXPECT_EQ(units().SantaObject(), nullptr);
    Settle();
    EXPECT_TRUE(Shown(UIPopup::OpenBox));
    EXPECT_FALSE(AdManager::instance()->IsVideoPending());
}

}  // namespace
}  // namespace kunai::testing_support
