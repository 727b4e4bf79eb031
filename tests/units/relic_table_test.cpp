#include "game/units/relic_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_manager.h"
#include "game/units/relic_manager.h"
#include "units/unit_fixture.h"

namespace kunai::testing_support {
namespace {

// A relic kind the game does not have, added by one rule on top of the game's table and two rows of
// relic data (50 at level 1, 80 at level 2).
class RelicTableTest : public UnitFixture {
  protected:
    static constexpr RelicDef kTrial = static_cast<RelicDef>(static_cast<int>(RelicDef::Max) + 1);

    void SetUp() override {
        const std::string type = std::to_string(static_cast<int>(kTrial));
        relicRows = {type + ",1,50", type + ",2,80"};
    }

    static std::vector<RelicRule> WithTrial(const RelicRule& rule) {
        std::vector<RelicRule> relics(BuiltInRelics().begin(), BuiltInRelics().end());
        relics.push_back(rule);
        return relics;
    }

    // A ninja set up by `relics`: made by the game, then given the relics of the longer table.
    NinjaObject& SetUpNinja(int level, bool merge, const std::vector<RelicRule>& relics) {
        NinjaObject& ninja = Ninja(level, {0, 0, 0});
        if (merge)
            ninja.Initialize(ninja.ID(), *data().GetNinjaData(level), {0, 0, 0}, 2, true);
        ninja.SetCurrentRelicData(relics);
        return ninja;
    }
};

TEST_F(RelicTableTest, AnAddedNinjaRuleReachesTheNinjasOfItsScope) {
    struct Damages {
        float melee, archer, merged;
    };
    struct Case {
        const char* scope;
        RelicRule rule;
        Damages setUp;     // base damages: melee 10, archer 30, merged melee 20
        Damages levelled;  // the same ninjas once the relic is levelled on the field
    };
    const NinjaRelicSetter attackUp = &NinjaObject::SetNinjaAttackUp;
    const Case cases[] = {
        {"archers", RelicRule::ForType(kTrial, AttackType::Long, attackUp), {10, 45, 20}, {10, 54, 20}},
        {"every ninja", RelicRule::ForAllNinjas(kTrial, attackUp), {15, 45, 30}, {18, 54, 36}},
        {"merged", RelicRule::ForMerged(kTrial, attackUp), {10, 30, 30}, {10, 30, 30}},
        {"at use", RelicRule::AtUse(kTrial), {10, 30, 20}, {10, 30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope);
        Start();
        const std::vector<RelicRule> relics = WithTrial(c.rule);
        OwnRelic(kTrial, 1);
        NinjaObject& melee = SetUpNinja(1, false, relics);
        NinjaObject& archer = SetUpNinja(3, false, relics);
        NinjaObject& merged = SetUpNinja(2, true, relics);
        EXPECT_FLOAT_EQ(melee.Damage(), c.setUp.melee);
        EXPECT_FLOAT_EQ(archer.Damage(), c.setUp.archer);
        EXPECT_FLOAT_EQ(merged.Damage(), c.setUp.merged);

        OwnRelic(kTrial, 2);
        RelicManager::instance()->SetCurrentRelicData(kTrial, relics);
        EXPECT_FLOAT_EQ(melee.Damage(), c.levelled.melee);
        EXPECT_FLOAT_EQ(archer.Damage(), c.levelled.archer);
        EXPECT_FLOAT_EQ(merged.Damage(), c.levelled.merged);
        EXPECT_EQ(GameManager::instance()->RelicAddGold(), 0);
    }
}

TEST_F(RelicTableTest, AnAddedGameRuleSetsItsValueAtLoadAndOnLevellingAndLeavesNinjasAlone) {
    Start();
    const std::vector<RelicRule> relics =
        WithTrial(RelicRule::ForGame(kTrial, &GameManager::SetRelicAddGold));
    GameManager& game = *GameManager::instance();
    OwnRelic(kTrial, 1);
    NinjaObject& ninja = SetUpNinja(1, false, relics);
    game.SetCurrentRelicData();
    EXPECT_EQ(game.RelicAddGold(), 0);  // the game's own table does not know the kind
    game.SetCurrentRelicData(relics);
    EXPECT_EQ(game.RelicAddGold(), 50);

    OwnRelic(kTrial, 2);
    RelicManager::instance()->SetCurrentRelicData(kTrial, relics);
    EXPECT_EQ(game.RelicAddGold(), 80);
    EXPECT_FLOAT_EQ(ninja.Damage(), 10);
}

}  // namespace
}  // namespace kunai::testing_support
