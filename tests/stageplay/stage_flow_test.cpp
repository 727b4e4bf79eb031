/*
 * Plays whole stages frame by frame and checks how waves fill, resume, end and restart. Tests that
 * need a certain position first write it into a fresh save and restart, so the game reaches it
 * through its normal load. They then poll the game inside TickUntil(), whose condition runs before
 * each frame and can therefore also record when something changed. Expected times allow 0.02
 * seconds, a little more than one frame of 1/60.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/table_text.h"
#include "game/core/tables/upgrade_data.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/hud_animator.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

class StageFlowTest : public StageFixture {
  protected:
    int OnField() {
        int count = 0;
        units().Enemies().ForEach([&](EnemyObject& enemy) { count += enemy.Waiting() ? 0 : 1; });
        return count;
    }
    std::string MarkerClip(int index) {
        Widget* marker = game->world().hud().Find("stage/waveInfo/" + std::to_string(index));
        // A missing marker or clip gives an empty name, so the comparison fails instead of the
        // test crashing.
        const HudClip* clip = marker ? marker->animator().clip() : nullptr;
        return clip ? clip->name : "";
    }
    // Puts the next start on `play` at wave `wave`, with `open` the highest open stage.
    void SaveProgress(int open, int play, int wave) {
        // The first start creates the progress that the setters change; the second start loads it
        // back from the save folder.
        WipeSave();
        Start();
        user().SetOpenStage(open);
        user().SetPlayStage(play);
        user().SaveStageInfo(play, wave);
        Start();
    }
    // Waits for the boss of the boss wave to stand on the field.
    void WaitForBoss() {
        ASSERT_TRUE(TickUntil([&] {
            bool standing = false;
            units().Enemies().ForEach([&](EnemyObject& e) { standing |= e.Boss() && !e.Die(); });
            return standing;
        }));
    }
};

TEST_F(StageFlowTest, AWaveKeepsAtMostMaxOnTheFieldAndBringsOneMorePerKill) {
    ReplaceRows("Stage", "1,", TwoWaveStage(3, 10));
    Start();
    std::vector<double> loadTimes;
    // Notes the game time on the first frame that shows one more enemy than there are times,
    // giving one entry per arrival.
    ASSERT_TRUE(TickUntil([&] {
        if (OnField() > static_cast<int>(loadTimes.size()))
            loadTimes.push_back(gm().GameTime());
        return loadTimes.size() == 3;
    }));
    EXPECT_NEAR(loadTimes[1] - loadTimes[0], 1.5, 0.02);
    EXPECT_NEAR(loadTimes[2] - loadTimes[1], 1.5, 0.02);
    // Five seconds span three more arrival intervals of 1.5, so a fourth enemy would have shown
    // up. The count of 10 includes the minions not yet brought in.
    Tick(5);
    EXPECT_EQ(OnField(), 3);
    EXPECT_EQ(units().CurrentEnemyCount(), 10);

    for (int kill = 0; kill < 10; ++kill) {
        // The condition itself does the killing, and TickUntil() stops at its first success, so
        // each pass kills exactly one.
        ASSERT_TRUE(TickUntil([&] { return KillOneOnField(); })) << "kill " << kill;
        EXPECT_LE(units().CurrentEnemyLoadCount(), 3);
        if (kill < 9) {
            EXPECT_EQ(gm().WaveNo(), 1);
        }
    }
    // No frame runs after the tenth kill, so the wave must change within the kill itself.
    EXPECT_EQ(gm().WaveNo(), 2);
    EXPECT_TRUE(gm().BossStage());
}

TEST_F(StageFlowTest, ARestartResumesTheRememberedWaveFromItsStart) {
    struct Case {
        int saved;
        int expected;
    };
    // Wave 4 is resumed as saved, while 99 and 0 both fall back to wave 1.
    for (const Case c : {Case{4, 4}, Case{99, 1}, Case{0, 1}}) {
        SaveProgress(2, 2, c.saved);
        ASSERT_TRUE(TickUntil([&] { return !Shown(UIPopup::BossAlert) && gm().WaveNo() > 0; }));
        Tick(0.5);
        EXPECT_EQ(gm().StageNo(), 2);
        EXPECT_EQ(gm().WaveNo(), c.expected) << "saved " << c.saved;
        for (int wave = 1; wave <= 4; ++wave) {
            const char* want = wave < c.expected    ? "Ani_Waveinfo_Minion_CheckedIdle_01"
                               : wave == c.expected ? "Ani_Waveinfo_Minion_PlayingIdle_01"
                                                    : "Ani_Waveinfo_Minion_UnckecedIdle_01";
            // Waves 1 to 3 use markers 0 to 2, but wave 4 uses marker 9. Resuming at wave 4 thus
            // expects 0, 1 and 2 checked and 9 playing.
            EXPECT_EQ(MarkerClip(wave == 4 ? 9 : wave - 1), want) << "saved " << c.saved << " wave " << wave;
        }
    }
}

TEST_F(StageFlowTest, KillingTheBossOpensTheNextStageOnlyFromTheFrontier) {
    struct Case {
        int open, play;
        int openAfter;
        bool restarted;
    };
    const int last = std::stoi(testing::ReadTable("Stage").back().at("Stage"));
    // In order: the frontier opens stage 2; an already passed stage starts over and opens nothing;
    // the last stage has no successor to open but still gives the box and the popup.
    for (const Case& c : {Case{1, 1, 2, false}, Case{3, 1, 3, true}, Case{last, last, last, false}}) {
        SaveProgress(c.open, c.play, 4);
        // The row count is the number of the boss wave. It is read from the loaded tables, so a
        // game must have run first; the wave 4 saved above is then overwritten.
        const int bossWave = static_cast<int>(DataManager::instance()->GetStageDatas(c.play)->size());
        user().SaveStageInfo(c.play, bossWave);
        Start();
        WaitForBoss();
        const EnemyData& boss =
            *DataManager::instance()->GetEnemyData(gm().CurrentStageData().EnemyBossLevel, true);
        // Waits for the last second shown, so the kill comes while the countdown still runs and
        // must clear it.
        ASSERT_TRUE(TickUntil([&] { return gm().TimeLimitLeft() == 1.0f; }, boss.BossTime));
        const int addBox = boss.AddBoxId;
        ASSERT_TRUE(KillOneOnField());
        EXPECT_EQ(user().OpenStage(), c.openAfter) << "play " << c.play;
        EXPECT_EQ(user().BossBoxIds(), c.restarted ? std::vector<int>{} : std::vector<int>{addBox});
        EXPECT_EQ(Shown(UIPopup::BossKill), !c.restarted);
        EXPECT_EQ(gm().WaveNo(), c.restarted ? 1 : bossWave);
        EXPECT_EQ(user().GetWaveNo(c.play), c.restarted ? 1 : 0);
        EXPECT_FALSE(gm().TimeLimitLeft().has_value());
    }
}

TEST_F(StageFlowTest, TheBossCountdownAddsTheUpgradeAndTheBossFleesAtZero) {
    ReplaceRows("Stage", "1,", TwoWaveStage(3, 1));
    // The boss row allows 30 seconds; the upgrade below adds 10, so the countdown has to begin at
    // 40.
    ReplaceRows("Enemy", "1,1,",
                {"1,1,King,King,Prefab/Boss/Boss_01,883,1.4,51.1,0,1.5,1.6,0,30,48,72,5,100,101,50,201,0,0"});
    SaveProgress(1, 1, 2);
    UpgradeData extra;
    extra.Value = 10;
    gm().SetAddBossRunTime(extra);
    std::vector<float> shown;
    double lastShownAt = 0;
    ASSERT_TRUE(TickUntil([&] {
        const std::optional<float> left = gm().TimeLimitLeft();
        // Keeps each shown value once, however many frames it lasts, with the time it first
        // appeared.
        if (left && (shown.empty() || shown.back() != *left)) {
            shown.push_back(*left);
            lastShownAt = gm().GameTime();
        }
        return !shown.empty() && !left;
    }));
    std::vector<float> expected;
    // Runs from 40 down to 1: zero is never shown, as the value disappears one second after 1
    // appeared.
    for (int s = 40; s >= 1; --s)
        expected.push_back(static_cast<float>(s));
    EXPECT_EQ(shown, expected);
    EXPECT_NEAR(gm().GameTime() - lastShownAt, 1.0, 0.02);
    // The boss has fled: off the field and off the count.
    Tick(0.1);
    EXPECT_EQ(units().Enemies().Count(), 0u);
    EXPECT_EQ(units().CurrentEnemyCount(), 0);
    // Brackets the restart at about three seconds after the flight: still wave 2 at 2.9 seconds,
    // wave 1 at 3.1.
    Tick(2.8);
    EXPECT_EQ(gm().WaveNo(), 2);
    Tick(0.2);
    EXPECT_EQ(gm().WaveNo(), 1);
    EXPECT_FALSE(gm().BossStage());
}

}  // namespace
}  // namespace kunai::testing_support
