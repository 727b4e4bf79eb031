#include <gtest/gtest.h>

#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// The wave's enemy count against the enemies that are really still in the wave, when the boss's time
// runs out in the frames around a hit that kills it.
class EnemyCountTest : public StageFixture {
  protected:
    void SetUp() override {
        ReplaceRows("Stage", "1,", TwoWaveStage(3, 2));
        WipeSave();
        Start();
        user().SaveStageInfo(1, 2);
        Start();
    }
    // Enemies alive and not on their way out: hidden, appearing or fighting.
    int InTheWave() {
        int count = 0;
        units().Enemies().ForEach([&](EnemyObject& enemy) {
            count += enemy.HP() > 0 && enemy.CurrentState() != CharacterState::BossRun ? 1 : 0;
        });
        return count;
    }
    EnemyObject* Boss() {
        EnemyObject* boss = nullptr;
        units().Enemies().ForEach([&](EnemyObject& enemy) {
            if (enemy.Boss())
                boss = &enemy;
        });
        return boss;
    }
    // Frames from the countdown's last second until the boss has fled.
    int FramesOfTheLastSecond() {
        int frames = 0;
        for (; gm().TimeLimitLeft(); ++frames)
            game->Tick(kStep);
        return frames;
    }
    void RunToTheLastSecond() {
        ASSERT_TRUE(TickUntil([&] {
            EnemyObject* boss = Boss();
            return boss && !boss->Die();
        }));
        ASSERT_TRUE(TickUntil([&] { return gm().TimeLimitLeft() == 1.0f; }));
    }
};

TEST_F(EnemyCountTest, AHitInTheFramesAroundTheBossEscapeCountsTheBossOffOnce) {
    RunToTheLastSecond();
    const int lastSecond = FramesOfTheLastSecond();
    ASSERT_GT(lastSecond, 2);

    struct Case {
        const char* what;
        int framesBefore;  // frames of the last second run before the hit
        bool killed;       // the hit kills the boss (else it has already fled)
    };
    const Case cases[] = {
        {"two frames before the escape", lastSecond - 2, true},
        {"in the frame before the escape", lastSecond - 1, true},
        {"in the frame of the escape", lastSecond, false},
        {"a frame after the escape", lastSecond + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        RunToTheLastSecond();
        for (int i = 0; i < c.framesBefore; ++i)
            game->Tick(kStep);
        const float gold = user().CurrentGold();
        // A hit that was already on its way, whatever the boss is doing now.
        if (EnemyObject* boss = Boss())
            boss->TakeDamage(nullptr, boss->HP() + 1);
        EXPECT_EQ(units().CurrentEnemyCount(), InTheWave());
        EXPECT_EQ(user().CurrentGold() > gold, c.killed) << "only a kill pays";
        EXPECT_EQ(Shown(UIPopup::BossKill), c.killed);
        if (c.killed)
            continue;
        // The stage starts over from wave 1 and counts exactly what that wave brings.
        ASSERT_TRUE(TickUntil([&] { return gm().WaveNo() == 1 && units().Enemies().Count() > 0; }, 10));
        EXPECT_EQ(units().CurrentEnemyCount(), InTheWave());
        EXPECT_EQ(units().CurrentEnemyCount(), 2);
        EXPECT_EQ(units().CurrentWaveEnemyTotalCount(), 2);
    }
}

TEST_F(EnemyCountTest, AnEnemyKilledTwiceOrFleeingAfterItsDeathIsCountedOffOnce) {
    RunToTheLastSecond();
    EnemyObject* boss = Boss();
    ASSERT_NE(boss, nullptr);
    boss->TakeDamage(nullptr, boss->HP());
    boss->TakeStun();
    units().DieObject(boss);
    EXPECT_EQ(units().CurrentEnemyCount(), 0);
    units().BossRun();  // the time runs out while it is still dying
    EXPECT_EQ(units().CurrentEnemyCount(), 0);
    boss->TakeDamage(nullptr, 1);  // a hit still in flight as it leaves
    EXPECT_EQ(units().CurrentEnemyCount(), 0);
}

}  // namespace
}  // namespace kunai::testing_support
