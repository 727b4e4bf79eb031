/*
 * Runs game rules at a set point of the frame and compares the HUD with the game's own numbers
 * before another tick can hide a late update. The fixture starts a stage on replaced table rows,
 * an action runs from a component's Update within a single tick, and texts, bars and markers are
 * read right after it. The cases of the main test run through prepare, act and expect, and share
 * locals, so that a value kept before the frame can be compared after it. Further tests wait over
 * many frames for a fade, a meeting pair, a restored game and a full hire gauge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/function.h"
#include "game/core/number_format.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// A slime no ninja brings down in the time of a test: only the test hits it.
constexpr const char* kMinion =
    "1,0,Slime,Slime,Prefab/Enemy/Enemy_01,1000000,1.8,14.6,0,1.2,1,0,0,4.5,4.5,1,100,101,0,0,0,0";
// The hire discount, 20 % of the hire cost at level 1.
const std::vector<std::string> kHireDiscount{
    "주판,Abacus,19,2,1,2,0,1,20,Image/Icon/Relic_HireCostDec,%,a,a",
};

// Runs its action in the update phase of the frame after it is made, where the rules run.
class InFrame : public Behaviour {
  public:
    std::function<void()> action;
    void Update() override {
        // The member is emptied before the call, so the action runs once and later frames find
        // nothing to do. InOneFrame takes the empty member as proof that it ran.
        if (action)
            std::exchange(action, {})();
    }
};

// What a rule does in a frame is on the HUD when that frame ends: the rules post, the HUD drains.
class RuleEventsTest : public StageFixture {
  protected:
    RuleEventsTest() {
        ReplaceRows("Stage", "1,", TwoWaveStage(3, 4));
        ReplaceRows("Enemy", "1,0,", {kMinion});
        ReplaceRows("Relic", "집결의 나팔,", kHireDiscount);
    }

    // A first start, past its boss alert.
    void Begin() {
        WipeSave();
        Start();
        ASSERT_TRUE(TickUntil([] { return !UIManager::instance()->IsActivePopup(); }));
    }
    // Runs `action` inside exactly one frame.
    void InOneFrame(std::function<void()> action) {
        auto& probe = game->world().scene().Create("InFrame").AddComponent<InFrame>();
        probe.action = std::move(action);
        game->Tick(kStep);
        ASSERT_FALSE(probe.action) << "the action did not run in the frame";
    }
    UIManager& ui() { return *UIManager::instance(); }
    Hud& hud() { return game->world().hud(); }
    std::string TextAt(const std::string& path) { return hud().Find<Text>(path)->text; }
    bool ShownAt(const std::string& path) { return hud().Find(path)->activeInHierarchy(); }
    std::size_t ChildrenOf(const char* path) { return hud().Find(path)->childCount(); }

    EnemyObject* OnField() {
        EnemyObject* found = nullptr;
        // EXPECT and not ASSERT, as a fatal assertion can only return from a void function. If no
        // enemy comes in time the result is null.
        EXPECT_TRUE(TickUntil([&] {
            units().Enemies().ForEach([&](EnemyObject& enemy) {
                if (!found && !enemy.Waiting() && !enemy.Die())
                    found = &enemy;
            });
            return found != nullptr;
        }));
        return found;
    }
    NinjaObject* Hire() { return units().CreateNinja(*DataManager::instance()->GetNinjaData(1)); }
    // Built by appending: g++ 12 warns falsely (-Wrestrict) on a chain of + that starts with a literal.
    std::string NinjaCount() {
        // The widget's text begins with a space: 3 ninjas of at most 10 read " 3/10".
        std::string count(1, ' ');
        count += std::to_string(units().CurrentAllyCount());
        count += '/';
        count += std::to_string(DataManager::instance()->GenericData().PlayUnitMaxCount);
        return count;
    }
};

TEST_F(RuleEventsTest, TheHudShowsWhatARuleDidInTheFrameItDidIt) {
    struct Case {
        const char* name;
        // Outside the frame: what the case starts from.
        std::function<void()> prepare;
        // In the frame.
        std::function<void()> act;
        std::function<void()> expect;
    };
    // The lambdas below hold these by reference, so they have to outlive the table. Begin() starts
    // another game for each case, so a pointer is good only within the case whose prepare step set
    // it.
    EnemyObject* enemy = nullptr;
    NinjaObject* a = nullptr;
    NinjaObject* b = nullptr;
    std::size_t before = 0;
    std::string text;
    std::vector<std::string> wallet;
    const auto pair = [&] {
        a = Hire();
        b = Hire();
        // Ninjas just made may not be mergeable yet, and the act step has one frame in which
        // NinjaMerge must succeed.
        ASSERT_TRUE(TickUntil([&] { return units().CanMerge(a, b); }));
    };
    const std::vector<Case> cases{
        {"a hit shows the unit's bar and the number it took",
         [&] {
             enemy = OnField();
             // A count kept beforehand, as other bars may be up already. The damage numbers must
             // start at none, because child(0) is read below as the new one.
             before = ui().hpGaugesInUse();
             ASSERT_EQ(ChildrenOf("damageItemTransform"), 0u);
         },
         [&] { enemy->TakeDamage(nullptr, 5); },
         [&] {
             EXPECT_EQ(ui().hpGaugesInUse(), before + 1);
             ASSERT_EQ(ChildrenOf("damageItemTransform"), 1u);
             const Text& number =
                 *hud().Find("damageItemTransform")->child(0).Find<Text>("text_Damage_Enemy");
             EXPECT_TRUE(number.activeSelf());
             EXPECT_EQ(number.text, "-5");
         }},
        {"a kill counts the wave down",
         [&] {
             enemy = OnField();
             text = TextAt("stage/waveEnemyCountText");
         },
         [&] { enemy->TakeDamage(nullptr, enemy->HP()); },
         [&] {
             // The first check shows that the text moved in this frame, the second that it moved
             // to the current counts.
             EXPECT_NE(TextAt("stage/waveEnemyCountText"), text);
             EXPECT_EQ(TextAt("stage/waveEnemyCountText"),
                       std::to_string(units().CurrentEnemyCount()) + "/" +
                           std::to_string(units().CurrentWaveEnemyTotalCount()));
         }},
        {"gold and diamonds spent show on their counters",
         [&] {
             user().AddGold(1000);
             user().AddDiamond(1000);
             wallet = {TextAt("goldBaseText"), TextAt("diamondBaseText")};
         },
         [&] {
             ASSERT_TRUE(user().UseGold(10, true));
             ASSERT_TRUE(user().UseDiamond(10, true));
         },
         [&] {
             // Same order as `wallet`, gold and then diamonds, as the loop pairs the two by index.
             const std::pair<const char*, float> counters[] = {{"goldBaseText", user().CurrentGold()},
                                                               {"diamondBaseText", user().CurrentDiamond()}};
             for (std::size_t i = 0; i < 2; ++i) {
                 const auto& [path, amount] = counters[i];
                 EXPECT_NE(TextAt(path), wallet[i]) << path;
                 EXPECT_EQ(TextAt(path), ThousandsText(amount)) << path;
             }
         }},
        {"a new ninja counts on the ninja count", [&] { text = TextAt("ninjaCount/ninjaCountText"); },
         [&] { Hire(); },
         [&] {
             EXPECT_NE(TextAt("ninjaCount/ninjaCountText"), text);
             EXPECT_EQ(TextAt("ninjaCount/ninjaCountText"), NinjaCount());
         }},
        {"a level of the hire discount redraws the hire cost",
         [&] {
             user().SaveRelicPiece(RelicDef::HireCostDec, 0);
             text = TextAt("hireButton/hireCostText");
         },
         [&] { gm().SetRelicUpgradeData(RelicDef::HireCostDec); },
         [&] {
             // The discount is cut to a whole number before it comes off: at a cost of 12, 20 % is
             // 2.4, of which 2 counts, and the button shows 10.
             const float cost = DataManager::instance()->GetNinjaData(user().NinjaHireLevel())->HireCost -
                                std::trunc(gm().HireCostDec());
             EXPECT_NE(TextAt("hireButton/hireCostText"), text);
             EXPECT_EQ(TextAt("hireButton/hireCostText"), Function::ConvertQuantity(cost));
         }},
        {"gold that pays an upgrade lights the upgrade mark",
         [&] {
             // Emptying both purses makes sure the mark is dark at the start, and the tick lets
             // the HUD take that in before it is checked.
             ASSERT_TRUE(user().UseGold(user().CurrentGold(), false));
             ASSERT_TRUE(user().UseDiamond(static_cast<int>(user().CurrentDiamond()), false));
             Tick(kStep);
             ASSERT_FALSE(ShownAt("enhanceButton/upgradeAlert"));
         },
         [&] {
             user().AddGold(1e9f);
             user().AddDiamond(1e9f);
         },
         [&] { EXPECT_TRUE(ShownAt("enhanceButton/upgradeAlert")); }},
        {"a merge into a new best level opens its notice", pair, [&] { ASSERT_TRUE(gm().NinjaMerge(a, b)); },
         [&] { EXPECT_TRUE(Shown(UIPopup::NinjaNew)); }},
        {"a merge takes the bars of the merged ninjas",
         [&] {
             pair();
             before = ui().hpGaugesInUse();
             // The hits get a frame of their own, so the bars are up before the merge and the
             // frame under test holds nothing but the merge. The count goes from `before` + 2 back
             // to `before`.
             InOneFrame([&] {
                 a->TakeDamage(nullptr, 1);
                 b->TakeDamage(nullptr, 1);
             });
             ASSERT_EQ(ui().hpGaugesInUse(), before + 2);
         },
         [&] { ASSERT_TRUE(gm().NinjaMerge(a, b)); }, [&] { EXPECT_EQ(ui().hpGaugesInUse(), before); }},
        {"a merge walk puts a marker over the walker", pair, [&] { a->AutoMerge(b, false); },
         [&] {
             ASSERT_EQ(ChildrenOf("autoMergeItemTransform"), 1u);
             EXPECT_TRUE(hud().Find("autoMergeItemTransform")->child(0).activeSelf());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed ASSERT leaves only the helper or lambda it stands in. The wrapper ends the
        // whole test then, so `act` and `expect` do not run on pointers that were never set.
        ASSERT_NO_FATAL_FAILURE(Begin());
        ASSERT_NO_FATAL_FAILURE(c.prepare());
        ASSERT_NO_FATAL_FAILURE(InOneFrame(c.act));
        c.expect();
    }
}

TEST_F(RuleEventsTest, AFallenEnemysBarGoesWithItsFadeAndAMetPairsMarkersWithTheMerge) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    EnemyObject* enemy = OnField();
    const std::size_t before = ui().hpGaugesInUse();
    InOneFrame([&] { enemy->TakeDamage(nullptr, enemy->HP()); });
    ASSERT_EQ(ui().hpGaugesInUse(), before + 1);
    // The body fades 0.7 s after the fall: the bar goes in that frame, not when its own time is up.
    const double fell = gm().GameTime();
    ASSERT_TRUE(TickUntil([&] { return ui().hpGaugesInUse() == before; }, 1));
    // The end of the fade is seen only at a frame, hence the tolerance of one step.
    EXPECT_NEAR(gm().GameTime() - fell, 0.7, kStep);

    NinjaObject* a = units().CreateNinja(*DataManager::instance()->GetNinjaData(1));
    NinjaObject* b = units().CreateNinja(*DataManager::instance()->GetNinjaData(1));
    ASSERT_TRUE(TickUntil([&] { return units().CanMerge(a, b); }));
    InOneFrame([&] {
        a->AutoMerge(b, true);
        b->AutoMerge(a, false);
    });
    ASSERT_EQ(ChildrenOf("autoMergeItemTransform"), 2u);
    // The pair meets in a frame of its walk: the markers are gone in the frame the merge is made.
    ASSERT_TRUE(TickUntil([&] { return units().CurrentAllyCount() == 1; }, 10));
    EXPECT_EQ(ChildrenOf("autoMergeItemTransform"), 0u);
}

TEST_F(RuleEventsTest, TheFrameThatRestoresTheGameDrawsItsCountersAndAHireOfTheGaugeShowsInItsFrame) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    // Gold and three ninjas go in first, so that the restored counters have something to show that
    // a fresh game would not.
    user().AddGold(1234);
    for (int i = 0; i < 3; ++i)
        gm().CreateNinja();
    Launch();
    // Stops at the first frame that reports Restored, before the game runs, and the texts are read
    // with no further tick.
    ASSERT_TRUE(TickUntil([&] { return gm().loadPhase() == LoadPhase::Restored; }, 5));
    EXPECT_EQ(TextAt("stage/stageNoText"), "Stage " + std::to_string(gm().playStage()));
    EXPECT_EQ(TextAt("goldBaseText"), ThousandsText(user().CurrentGold()));
    EXPECT_EQ(TextAt("ninjaCount/ninjaCountText"), NinjaCount());

    // The hire gauge fills in its late update and hires when it is full.
    ASSERT_TRUE(TickUntil([&] { return gm().loadPhase() == LoadPhase::Running && !ui().IsActivePopup(); }));
    const int army = units().CurrentAllyCount();
    // Stops in the very frame the army grows, so a count drawn one frame late would fail the next
    // check.
    ASSERT_TRUE(TickUntil([&] { return units().CurrentAllyCount() > army; }, 30));
    EXPECT_EQ(TextAt("ninjaCount/ninjaCountText"), NinjaCount());
}

}  // namespace
}  // namespace kunai::testing_support
