/*
 * Drives a running stage into one change at a time and then checks the HUD's texts and look groups
 * against the wallet, the wave, the army and the skills. The constructor swaps in table rows with
 * known payouts, and a table of cases pairs a function that makes a change with the counters it
 * touches. The loop at the end begins a case from a wiped save, makes the change, lets time run
 * until no reward icon is flying, and compares. The expected values are worked out from live game
 * state at the moment of the check, so the cases hold no expected texts of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/core/function.h"
#include "game/core/number_format.h"
#include "game/screens/item_relic.h"
#include "game/screens/item_skill.h"
#include "game/screens/popup_relic.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// A slime that pays 4.5 gold (a half, where rounding and truncation part) and a diamond every kill,
// and that no ninja can bring down: only the test kills.
constexpr const char* kMinion =
    "1,0,Slime,Slime,Prefab/Enemy/Enemy_01,1000000,1.8,14.6,0,1.2,1,0,0,4.5,4.5,1,100,101,0,0,0,0";
// Gold 10 and diamonds 2, every time.
constexpr const char* kBox = "903,1,10,10,100,2,2,0,1,1,0,1,1,0,1,1,1400";
// Stage 1 earns 10 gold a minute away and 1 to 2 diamonds.
constexpr const char* kReward = "1,903,10,10,100,1,2,0,1,1,0,1,1,0,1,1,20,96,903,15,150";
// The hire discount in place of the shipped one: 20 % of the hire cost, 40 % one level up.
const std::vector<std::string> kHireDiscount{
    "주판,Abacus,19,2,1,2,0,1,20,Image/Icon/Relic_HireCostDec,%,a,a",
    "주판,Abacus,19,2,2,2,10,1,40,Image/Icon/Relic_HireCostDec,%,a,a",
};

// Every HUD counter against the state it mirrors, once the change and its animation are over.
class HudCountersTest : public StageFixture {
  protected:
    // The value is used as an index into kCounterNames for the failure trace, so both lists must
    // keep the same order and length. A new counter also needs a branch in ExpectShows.
    enum class Counter { Gold, Diamond, EnemyCount, WaveNo, StageNo, NinjaCount, HireCost, NextHire, Skills };
    static constexpr const char* kCounterNames[] = {"gold",      "diamonds",  "enemy count",
                                                    "wave",      "stage",     "ninja count",
                                                    "hire cost", "next hire", "skills"};

    // The rows are replaced before the first Start, so the sessions of all cases run on them. The
    // cases lean on these numbers: the boss cases kill four minions before they wait for the boss,
    // and the box cases open box 903.
    HudCountersTest() {
        ReplaceRows("Stage", "1,", TwoWaveStage(3, 4));
        ReplaceRows("Enemy", "1,0,", {kMinion});
        ReplaceRows("Box", "90", {kBox});
        ReplaceRows("StageReward", "1,", {kReward});
        ReplaceRows("Relic", "상인의 주판,", kHireDiscount);
    }

    // A first start, past its boss alert.
    void Begin() {
        // The wipe has to come before Start, or the session would begin with the wallet, army and
        // stage the previous case left in the save.
        WipeSave();
        Start();
        Settle();
    }
    // A fatal assertion leaves just the function it stands in. Callers that must stop as well wrap
    // the call in ASSERT_NO_FATAL_FAILURE, as the case loop does around Begin and make.
    void Settle() {
        ASSERT_TRUE(TickUntil([] { return !UIManager::instance()->IsActivePopup(); }));
    }
    // A restart with a thousand gold and diamonds more in the wallet, for the purchases.
    // Enough for the first level of every ladder.
    void Fund() {
        // The money goes in before the restart, so the new session opens with it, and a change of
        // the wallet seen afterwards comes from the purchase. The save is not wiped here, so what
        // a case stored earlier survives.
        user().AddGold(100000);
        user().AddDiamond(100000);
        Start();
        Settle();
    }
    Hud& hud() { return game->world().hud(); }
    // The path must lead to a Text widget, because the result of Find is dereferenced without a
    // check.
    std::string TextAt(const std::string& path) { return hud().Find<Text>(path)->text; }
    bool Press(const std::string& path) {
        // The result is taken before time moves on, so it tells whether the press itself was
        // accepted. The two steps after it let the effects of the press run before the caller
        // looks at the state.
        const bool pressed = hud().Press(path);
        Tick(2 * kStep);
        return pressed;
    }
    bool IconsInFlight() {
        // A hidden child does not count as flying, so the children need not be removed for this to
        // turn false.
        Widget& flying = *hud().Find("dropItemTransform");
        for (std::size_t i = 0; i < flying.childCount(); ++i)
            if (flying.child(i).activeSelf())
                return true;
        return false;
    }
    // Runs `pay`, which must raise both the gold and the diamonds.
    void Pays(const std::function<void()>& pay) {
        // Both amounts are read before the payment and must be strictly higher after it. The
        // callback therefore has to wait out any delay itself, such as a video, before it returns.
        // If it fails fatally, the comparisons are skipped.
        const float gold = user().CurrentGold();
        const float diamonds = user().CurrentDiamond();
        ASSERT_NO_FATAL_FAILURE(pay());
        ASSERT_GT(user().CurrentGold(), gold);
        ASSERT_GT(user().CurrentDiamond(), diamonds);
    }
    // Runs `pay`, which must raise the diamonds.
    void PaysDiamonds(const std::function<void()>& pay) {
        const float diamonds = user().CurrentDiamond();
        ASSERT_NO_FATAL_FAILURE(pay());
        ASSERT_GT(user().CurrentDiamond(), diamonds);
    }
    void KillOne() {
        // The kill is tried again as time runs until it succeeds, so a case may call this several
        // times in a row without caring whether the next enemy has arrived.
        ASSERT_TRUE(TickUntil([&] { return KillOneOnField(); }));
    }
    void HireOne() {
        const int before = units().CurrentAllyCount();
        ASSERT_TRUE(TickUntil([&] {
            // The button is pressed again on each check and the result of the press is ignored.
            // What counts is that the army has grown, so a press that does nothing yet is simply
            // repeated.
            hud().Press("hireButton");
            return units().CurrentAllyCount() > before;
        }));
    }
    bool Boss() {
        bool boss = false;
        // An empty field gives false too. A wait for the boss to leave must therefore first have
        // seen it arrive, and a wait for the next wave must also ask for an enemy on the field.
        units().Enemies().ForEach([&](EnemyObject& enemy) { boss |= enemy.Boss(); });
        return boss;
    }
    // The enemies the row of the wave being played brings.
    int WaveSize() {
        // A boss wave counts one enemy, or none when the boss level has no enemy row. Otherwise
        // the counts of the slots with a level are added up, as far as both lists reach. Levels
        // {1, 0} with counts {4, 3} give 4, because level 0 marks an unused slot.
        const StageData& row = gm().CurrentStageData();
        if (gm().BossStage())
            return DataManager::instance()->GetEnemyData(row.EnemyBossLevel, true) ? 1 : 0;
        int size = 0;
        for (std::size_t j = 0; j < row.EnemyLevels.size() && j < row.EnemyLevelCount.size(); ++j)
            size += row.EnemyLevels[j] != 0 ? row.EnemyLevelCount[j] : 0;
        return size;
    }
    // The two texts of a wallet counter show the same whole amount, the wallet's.
    void ExpectWallet(const char* group, const char* text, const char* baseText, float amount) {
        // The long text is checked against the wallet, and the short one against the long one. The
        // commas are dropped first, so "1,234" becomes 1234 before it is shortened. Going through
        // the displayed digits rather than the float keeps the two texts in agreement when the
        // wallet holds a fraction, as it can with kills worth 4.5.
        const std::string full = TextAt(std::string(group) + "/" + baseText);
        EXPECT_EQ(full, ThousandsText(amount)) << baseText;
        std::string digits;
        for (char c : full)
            if (c != ',')
                digits += c;
        EXPECT_EQ(TextAt(std::string(group) + "/" + text), Function::ConvertQuantity(std::stof(digits)))
            << text << " next to " << full;
    }
    // The button's state group, and the seconds left of its use or cool-down, or its opening stage.
    void ExpectSkillShows(const Item_Skill& skill, const std::string& path) {
        SCOPED_TRACE(path);
        const char* groups[] = {"statusReady", "statusUse", "statusCoolTime", "statusLock"};
        // The distance from Ready is the index into the groups, so the statuses must follow one
        // another in the order ready, use, cool-down, lock. The loop then checks that the matching
        // group is active and the other three are hidden.
        const int shown = static_cast<int>(skill.status()) - static_cast<int>(SkillStatus::Ready);
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(hud().Find(path + "/" + groups[g])->activeSelf(), g == shown) << groups[g];
        // The seconds are rounded up, so 2.1 seconds left show as 3 and zero appears only when the
        // time has run out.
        const std::string left = Function::RemainTimeString(static_cast<int>(std::ceil(skill.remainTime())));
        switch (skill.status()) {
            case SkillStatus::Use:
                EXPECT_EQ(TextAt(path + "/statusUse/text_UseTime"), left);
                break;
            case SkillStatus::CoolTime:
                EXPECT_EQ(TextAt(path + "/statusCoolTime/text_CoolTime"), left);
                break;
            case SkillStatus::Lock:
                EXPECT_EQ(
                    TextAt(path + "/statusLock/text_LockStage"),
                    std::to_string(DataManager::instance()->GetSkillData(skill.skillType())->OpenStage));
                break;
            default:
                break;
        }
    }
    // Nothing is remembered between calls: state and widgets are both read now. A case can
    // therefore call this in the middle of its change, as the skill case does.
    void ExpectShows(Counter counter) {
        switch (counter) {
            case Counter::Gold:
                ExpectWallet("getGoldAni", "goldText", "goldBaseText", user().CurrentGold());
                break;
            case Counter::Diamond:
                ExpectWallet("getDiaAni", "diamondText", "diamondBaseText", user().CurrentDiamond());
                break;
            case Counter::EnemyCount:
                // Living enemies over the size of the wave, so a wave of four with one killed
                // reads "3/4".
                EXPECT_EQ(TextAt("stage/waveEnemyCountText"),
                          std::to_string(units().CurrentEnemyCount()) + "/" + std::to_string(WaveSize()));
                break;
            case Counter::WaveNo:
                EXPECT_EQ(TextAt("stage/waveNoText"),
                          gm().BossStage() ? "Boss" : "Wave " + std::to_string(gm().WaveNo()));
                break;
            case Counter::StageNo:
                EXPECT_EQ(TextAt("stage/stageNoText"), "Stage " + std::to_string(gm().StageNo()));
                break;
            case Counter::NinjaCount: {
                const int count = units().CurrentAllyCount();
                const int limit = DataManager::instance()->GenericData().PlayUnitMaxCount;
                // The text starts with a blank, as in " 3/10". Two widgets carry the same string,
                // and which of them is active depends on whether the field is full.
                std::string shown(1, ' ');
                shown += std::to_string(count) + "/" + std::to_string(limit);
                EXPECT_EQ(TextAt("ninjaCount/ninjaCountText"), shown);
                EXPECT_EQ(TextAt("ninjaCount/ninjaMaxCountText"), shown);
                // The full-field look once the field is full.
                EXPECT_EQ(hud().Find("ninjaCount/ninjaCountText")->activeSelf(), count < limit);
                EXPECT_EQ(hud().Find("ninjaCount/ninjaMaxCountText")->activeSelf(), count >= limit);
                break;
            }
            case Counter::HireCost: {
                const int level = user().NinjaHireLevel();
                // The discount loses its fraction before it is taken off, not the resulting price:
                // a discount of 2.4 on a cost of 12 leaves 10, not 9.6 or 9.
                const float cost =
                    DataManager::instance()->GetNinjaData(level)->HireCost - std::trunc(gm().HireCostDec());
                EXPECT_EQ(TextAt("hireButton/hireCostText"), Function::ConvertQuantity(cost));
                EXPECT_EQ(TextAt("hireButton/hireLevelText"), std::to_string(level));
                break;
            }
            case Counter::NextHire: {
                // The button advertises the level after the current one. Past the last row the
                // lookup gives null: the price then reads "Max", the unavailable look is on, and
                // the level text still shows the current level plus one. The null test comes
                // first, so the price is read only from a row that exists.
                const int level = user().NinjaHireLevel() + 1;
                const UpgradeData* next =
                    DataManager::instance()->GetUpgradeItem(UpgradeDef::NinjaSeedUpgrade, level);
                EXPECT_EQ(TextAt("hireLevelUpButton/nextHireCostText"),
                          next ? Function::ConvertQuantity(next->Price) : "Max");
                EXPECT_EQ(TextAt("hireLevelUpButton/nextHireLevelText"), std::to_string(level));
                EXPECT_EQ(hud().Find("hireLevelUpButton/bgUnavailableNext")->activeSelf(),
                          !next || !user().CheckCurrentPrice(next->Pricetype, next->Price));
                break;
            }
            case Counter::Skills:
                // The position in the skill list is also the name of the widget under itemSkill,
                // so both sides are walked with one index.
                for (std::size_t i = 0; i < 3; ++i)
                    ExpectSkillShows(*UIManager::instance()->itemSkill()[i],
                                     "itemSkill/" + std::to_string(i));
                break;
        }
    }
};

TEST_F(HudCountersTest, EveryCounterShowsTheStateOnceItsChangeHasPlayedOut) {
    using C = Counter;
    // The make function starts on a fresh first session and may restart it. Only the listed
    // counters are compared afterwards, so a case must name each one its change is meant to move.
    struct Case {
        const char* change;
        std::function<void()> make;
        std::vector<Counter> counters;
        double settle = 3;  // past the flight of the last icon and the banners
    };
    const Case cases[] = {
        {"a kill pays gold and a diamond",
         [&] { Pays([&] { KillOne(); }); },
         {C::Gold, C::Diamond, C::EnemyCount}},
        {"a box pays gold and diamonds",
         [&] {
             // 903 is the box whose row the constructor replaced, so the payout is 10 gold and 2
             // diamonds.
             UIManager::instance()->SetPopup(UIPopup::OpenBox, {903, 0, false});
             Pays([&] { ASSERT_TRUE(Press("Popup_OpenBox/type_01/Get")); });
         },
         {C::Gold, C::Diamond}},
        {"a video triples a box",
         [&] {
             UIManager::instance()->SetPopup(UIPopup::OpenBox, {903, 0, false});
             Pays([&] {
                 ASSERT_TRUE(Press("Popup_OpenBox/type_01/AdsGet"));
                 // The wait belongs inside the callback: Pays reads the wallet as soon as the
                 // callback returns, and by then the popup must have closed. The limit of 60
                 // leaves room for the video.
                 ASSERT_TRUE(TickUntil([&] { return !Shown(UIPopup::OpenBox); }, 60));
             });
         },
         {C::Gold, C::Diamond}},
        {"a boss box leads to the next stage",
         [&] {
             // The open stage and the box id are saved before the popup appears. Its Open button
             // then leads to the box popup, and taking that box moves the game to stage 2.
             user().SetOpenStage(2);
             user().SaveBossBoxId(903);
             UIManager::instance()->SetPopup(UIPopup::BossKill);
             ASSERT_TRUE(Press("Popup_BossKill/Open"));
             Pays([&] { ASSERT_TRUE(Press("Popup_OpenBox/type_01/Get")); });
             // The stage number alone is not enough. An enemy on the field shows that the new
             // stage's wave is running, so the wave and enemy counters are compared in play.
             ASSERT_TRUE(TickUntil([&] { return gm().StageNo() == 2 && units().Enemies().Count() > 0; }));
         },
         {C::Gold, C::Diamond, C::StageNo, C::WaveNo, C::EnemyCount}},
        {"a stage's clear reward is taken",
         [&] {
             user().SetOpenStage(2);
             ASSERT_TRUE(Press("World"));
             // The reward is checked by hand because Pays would also demand diamonds, while this
             // case expects a rise in gold alone.
             const float gold = user().CurrentGold();
             ASSERT_TRUE(Press("Popup_World/stage/0/RewardGet"));
             ASSERT_GT(user().CurrentGold(), gold);
         },
         {C::Gold}},
        {"the shop's free diamonds",
         [&] {
             const float before = user().CurrentDiamond();
             UIManager::instance()->SetPopup(UIPopup::Shop);
             ASSERT_TRUE(Press("Popup_Shop/itemList/0/Buy"));
             // The video plays first.
             ASSERT_TRUE(TickUntil([&] { return user().CurrentDiamond() > before; }, 60));
         },
         {C::Diamond}},
        {"the offline offer pays gold and diamonds",
         [&] {
             // The two hours must pass between quitting and starting again, since the offer is for
             // time spent away. The save stays in place for the same reason.
             Quit();
             StayAway(2 * 3600);
             Start();
             ASSERT_TRUE(TickUntil([&] { return Shown(UIPopup::Offline); }));
             Pays([&] { ASSERT_TRUE(Press("Popup_Offline/type_01/Get")); });
         },
         {C::Gold, C::Diamond}},
        {"the new-ninja notice pays diamonds",
         [&] {
             HireOne();
             HireOne();
             std::vector<AI*> two;
             units().Ninjas().ForEach([&](NinjaObject& ninja) { two.push_back(&ninja); });
             // New ninjas may not be ready to merge at once, so the merge waits until the game
             // allows it. The first ninja of level 2 then brings up the notice, and the merge
             // leaves one ninja fewer for the count.
             ASSERT_TRUE(TickUntil([&] { return units().CanMerge(two[0], two[1]); }));
             ASSERT_TRUE(gm().NinjaMerge(two[0], two[1]));
             Tick(kStep);
             ASSERT_TRUE(Shown(UIPopup::NinjaNew));
             PaysDiamonds([&] { ASSERT_TRUE(Press("Popup_NinjaNew/Reward")); });
         },
         {C::Diamond, C::NinjaCount}},
        {"the new-skill notice pays diamonds",
         [&] {
             user().SaveSkillNewLevel(1);
             UIManager::instance()->NewSKill();
             PaysDiamonds([&] { ASSERT_TRUE(Press("Popup_SkillNew/Reward")); });
         },
         {C::Diamond}},
        {"the hire level is bought",
         [&] {
             Fund();
             ASSERT_TRUE(Press("hireLevelUpButton"));
             ASSERT_TRUE(Press("Popup_HireLevelUpgrade/buy"));
             // Hire cost and next-level button both follow the hire level, so this purchase has to
             // move the two of them as well as the wallet.
             ASSERT_EQ(user().NinjaHireLevel(), 2);
         },
         {C::Gold, C::Diamond, C::HireCost, C::NextHire}},
        {"the ninja limit is bought",
         [&] {
             Fund();
             ASSERT_TRUE(Press("ninjaMaxCountAddButton"));
             ASSERT_TRUE(Press("Popup_NinjaMaxCountAdd/upgradeButton"));
             ASSERT_EQ(user().GetUpgradeItemLevel(UpgradeDef::NinjaPopulationMaxUpgrade), 2);
         },
         {C::Gold, C::Diamond, C::NinjaCount}},
        {"the hire discount levels up",
         [&] {
             // Owned at level 1 from the next start on, with the pieces for level 2.
             user().SaveRelicPiece(RelicDef::HireCostDec, 2);
             Fund();
             UIManager::instance()->SetPopup(UIPopup::Relic);
             auto& relics = PopupAs<Popup_Relic>(UIPopup::Relic);
             const auto& items = relics.item_Relics();
             // An item may show no row, so the pointer is tested before its type is read.
             const auto discount = std::find_if(items.begin(), items.end(), [](const auto& item) {
                 return item->shownRow() && item->shownRow()->Type == static_cast<int>(RelicDef::HireCostDec);
             });
             ASSERT_NE(discount, items.end());
             (*discount)->Item_OnClick();
             // The upgrade call takes no argument and works on the relic clicked just before, so
             // the two calls cannot change places.
             relics.Upgrade_OnClick();
             ASSERT_TRUE(TickUntil([&] { return user().GetRelicInfo(RelicDef::HireCostDec)->level == 2; }));
         },
         {C::Gold, C::Diamond, C::HireCost}},
        {"a skill is used and cools down",
         [&] {
             // Stage 2 opens the first skill; the notice of it has been seen.
             user().SetOpenStage(2);
             user().SaveSkillNewLevel(static_cast<int>(SkillType::Meteor));
             Start();
             Settle();
             // The loop at the end sees only the final state, the cool-down. The ready and in-use
             // displays are checked here on the way, the second one after three seconds so that
             // the countdown must have moved.
             ExpectShows(C::Skills);
             ASSERT_TRUE(Press("itemSkill/0/statusReady/Ready"));
             Tick(3);
             ExpectShows(C::Skills);
             ASSERT_TRUE(TickUntil(
                 [] { return UIManager::instance()->itemSkill()[0]->status() == SkillStatus::CoolTime; }));
             Tick(3);
         },
         {C::Skills}},
        {"a ninja is hired", [&] { HireOne(); }, {C::NinjaCount}},
        {"the first wave brings its enemies",
         [&] { ASSERT_TRUE(TickUntil([&] { return units().Enemies().Count() > 0; })); },
         {C::EnemyCount, C::WaveNo, C::StageNo}},
        {"the boss wave starts",
         [&] {
             for (int i = 0; i < 4; ++i)
                 KillOne();
             // Four kills use up the first wave, and the boss wave comes after it.
             ASSERT_TRUE(TickUntil([&] { return Boss(); }));
         },
         {C::EnemyCount, C::WaveNo}},
        {"the boss is killed",
         [&] {
             for (int i = 0; i < 4; ++i)
                 KillOne();
             ASSERT_TRUE(TickUntil([&] { return Boss(); }));
             // Pays starts once the boss is on the field, so the rise it measures does not include
             // what the four minions paid.
             Pays([&] { KillOne(); });
         },
         {C::EnemyCount, C::Gold, C::Diamond}},
        {"the boss escapes",
         [&] {
             for (int i = 0; i < 4; ++i)
                 KillOne();
             ASSERT_TRUE(TickUntil([&] { return Boss(); }));
             // No one attacks the boss here, so it needs the long limit to leave by itself.
             ASSERT_TRUE(TickUntil([&] { return !Boss(); }, 120));
         },
         {C::EnemyCount, C::WaveNo},
         // Short of the stage's restart three seconds later.
         1},
        {"the stage starts over after the boss escapes",
         [&] {
             for (int i = 0; i < 4; ++i)
                 KillOne();
             ASSERT_TRUE(TickUntil([&] { return Boss(); }));
             // Right after the escape the field is empty, which also makes Boss() false. Asking
             // for an enemy as well waits for the restarted wave.
             ASSERT_TRUE(TickUntil([&] { return !Boss() && units().Enemies().Count() > 0; }, 120));
         },
         {C::EnemyCount, C::WaveNo}},
        {"the player moves to stage 2",
         [&] {
             user().SetOpenStage(2);
             gm().StartStageMove(2);
             ASSERT_TRUE(TickUntil([&] { return gm().StageNo() == 2 && units().Enemies().Count() > 0; }));
         },
         {C::StageNo, C::WaveNo, C::EnemyCount}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // These assertions end the whole test, since the counters mean nothing after a change that
        // failed. The comparisons below use EXPECT, so one wrong counter does not hide the others
        // or the later cases.
        ASSERT_NO_FATAL_FAILURE(Begin());
        ASSERT_NO_FATAL_FAILURE(c.make());
        Tick(c.settle);
        // An icon still under way can mean a wallet text that has not caught up, so after the
        // fixed settling time the loop waits up to 10 more for the last one to vanish.
        ASSERT_TRUE(TickUntil([&] { return !IconsInFlight(); }, 10));
        for (Counter counter : c.counters) {
            SCOPED_TRACE(kCounterNames[static_cast<int>(counter)]);
            ExpectShows(counter);
        }
    }
}

}  // namespace
}  // namespace kunai::testing_support
