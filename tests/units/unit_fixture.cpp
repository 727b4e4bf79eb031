/*
 * Sets up a small game world for a test and places units in it. Start writes the fixture's table
 * rows into a fresh asset folder, builds a World on them and loads the tables. The unit helpers
 * create from those tables, so Start has to come first.
 */
#include "units/unit_fixture.h"

namespace kunai::testing_support {

void UnitFixture::Start(std::uint64_t seed) {
    // The old world goes before the assets it was built on are replaced.
    world.reset();
    assets = std::make_unique<TempAssets>();
    WriteTo(assets->dir);
    WorldOptions options = assets->Options();
    options.seed = seed;
    world = std::make_unique<World>(std::move(options));
    data().Load([] {});
    // A failure here returns from Start only; the test body would run on.
    ASSERT_TRUE(data().Errors().empty()) << data().Errors().front();
    GameManager::instance();
}

NinjaObject& UnitFixture::Ninja(int level, Vector3 pos) {
    NinjaObject& ninja = *units().CreateNinja(*data().GetNinjaData(level));
    ninja.SetPosition(pos);
    return ninja;
}

EnemyObject& UnitFixture::Enemy(int level, bool boss, Vector3 pos, bool appear) {
    EnemyObject& enemy = *units().CreateEnemy(*data().GetEnemyData(level, boss));
    enemy.SetPosition(pos);
    enemy.LoadEnemy();
    if (appear)
        RunFor(1.0f);
    return enemy;
}

// Saving a piece with 0 first gives a missing relic the record that the loop dereferences. A relic
// already at the level is left alone.
void UnitFixture::OwnRelic(RelicDef relic, int level) {
    UserDataManager& user = *UserDataManager::instance();
    if (!user.GetRelicInfo(relic))
        user.SaveRelicPiece(relic, 0);
    while (user.GetRelicInfo(relic)->level < level)
        user.SaveRelicUpgrade(relic);
}

void UnitFixture::BuyUpgrade(UpgradeDef upgrade, int level) {
    UserDataManager::instance()->SaveUpgradeLevel(upgrade, level);
}

}  // namespace kunai::testing_support
