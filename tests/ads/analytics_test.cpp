/*
 * Sends events through AnalyticsClient to a LocalAnalytics component and reads the written file
 * back as one JSON object a line. The SDK becomes ready on a tick after InitAnalytics, so an event
 * is kept only once installing, initialising and ticking have happened in that order. The first
 * tests use the client alone, the next puts it behind the ad flow, and the last plays whole stages
 * from prepared saves and judges the reported wins by the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/ad_test_fixture.h"
#include "content/table_text.h"
#include "game/ads/analytics_client.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/log.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_services.h"
#include "platform/services/wall_time.h"
#include "stageplay/stage_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::StageFixture;
using testing_support::TempDir;
using testing_support::TwoWaveStage;

// A file that does not exist gives an empty list, because the stream fails to open and the loop
// never runs; callers can thus count events before the first one is written. A line that is not
// valid JSON throws and so fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsTest : public ::testing::Test {
  protected:
    TempDir dir{"analytics"};
    // Must stay below dir: members are initialised in the order they are declared, and this path
    // is built from dir.
    std::filesystem::path file = dir / "events.jsonl";

    LocalAnalytics& Install(World& world) {
        return world.scene().Create("Analytics").AddComponent<LocalAnalytics>(file);
    }
};

TEST_F(AnalyticsTest, EventsBeforeInitialisationAreDroppedAndLaterOnesAppendAsJsonLines) {
    // Each pass builds and destroys a world of its own while the file stays, which stands for two
    // starts of the game. The pass number goes into StageNo, so the lines show which start wrote
    // them.
    for (int start = 1; start <= 2; ++start) {
        World world;
        static_cast<ManualDevice&>(world.device()).SetNow(WallTicksAt(2026, 12, 23, 9, 5, 7));
        LocalAnalytics& sdk = Install(world);
        AnalyticsClient& client = *AnalyticsClient::instance();
        client.LogEvent("TooEarly", std::nullopt, {});
        client.InitAnalytics();
        // Initialisation has been asked for, but no tick has completed it yet, so this event is
        // dropped as well.
        client.LogEvent("StillTooEarly", std::nullopt, {});
        world.frame().Tick(0.016f, 0.016f);
        ASSERT_TRUE(sdk.IsInitialized());
        EXPECT_EQ(sdk.activations(), 1);
        client.LogEvent("ClearStage", std::nullopt, {{"StageNo", std::to_string(start)}});
    }
    const std::vector<nlohmann::json> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u) << "the second start appends to the first one's events";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i]["name"], "ClearStage");
        EXPECT_EQ(lines[i]["parameters"], (nlohmann::json{{"StageNo", std::to_string(i + 1)}}));
        EXPECT_EQ(lines[i]["time"], "2026-12-23T09:05:07");
        EXPECT_FALSE(lines[i].contains("valueToSum"));
    }
}

TEST_F(AnalyticsTest, AnSdkThatCannotOpenItsFileStaysUninitialisedAndDropsEvents) {
    World world;
    // A regular file in the place of a parent folder makes the path below impossible to open,
    // whatever permissions the test runs with.
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    LocalAnalytics& sdk =
        world.scene().Create("Analytics").AddComponent<LocalAnalytics>(dir / "blocker" / "e.jsonl");
    // The threshold is shared by the whole process. It is lowered so that the failure message is
    // let through, and put back so that later tests log as before.
    const LogLevel threshold = Log::Threshold();
    Log::SetThreshold(LogLevel::Debug);
    {
        testing_support::LogCapture log;
        AnalyticsClient::instance()->InitAnalytics();
        world.frame().Tick(0.016f, 0.016f);
        AnalyticsClient::instance()->LogEvent("Reward", std::nullopt, {{"RewardType", "OfflineAds"}});
        EXPECT_TRUE(log.Contains("analytics: the analytics SDK failed to initialise"));
    }
    Log::SetThreshold(threshold);
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_EQ(sdk.activations(), 0);
}

TEST_F(AnalyticsTest, ARewardEventFollowsOnlyAVideoWatchedToItsReward) {
    struct Case {
        const char* name;
        LocalAdSettings::Mode mode;
        bool adsTest;
        bool online;
        int result;
        bool event;
    };
    using Mode = LocalAdSettings::Mode;
    const Case cases[] = {
        {"watched", Mode::Watch, false, true, 1, true},
        {"closed early", Mode::Close, false, true, 0, false},
        {"display failed", Mode::Fail, false, true, 0, false},
        {"ad test mode", Mode::Watch, true, true, 1, false},
        {"no network", Mode::Watch, false, false, -1, false},
    };
    for (const Case& c : cases) {
        // The cases share the fixture's one file, so an event left by an earlier case would be
        // counted again.
        std::filesystem::remove(file);
        AdWorld ads(LocalAdSettings{.mode = c.mode});
        Install(ads.world);
        AnalyticsClient::instance()->InitAnalytics();
        // Lets the SDK initialise and the video preload while the network is still reachable, so
        // the offline case tests the request and not a failed preload.
        ads.Tick(1);
        UserDataManager::instance()->AdsTest = c.adsTest ? 1 : 0;
        ads.device().SetNetworkReachable(c.online);

        std::vector<int> results;
        // No case expects 99, so the check below also fails when the callback never runs.
        std::size_t eventsWhenCalled = 99;
        AdManager::instance()->ShowRewardVideo(AdsType::AutoMergeAds, [&](int result) {
            results.push_back(result);
            eventsWhenCalled = ReadLines(file).size();
        });
        ads.Tick(20);

        EXPECT_EQ(results, std::vector<int>{c.result}) << c.name;
        EXPECT_EQ(eventsWhenCalled, 0u) << c.name << ": the event follows the caller's callback";
        const std::vector<nlohmann::json> lines = ReadLines(file);
        ASSERT_EQ(lines.size(), c.event ? 1u : 0u) << c.name;
        if (c.event) {
            EXPECT_EQ(lines[0]["name"], "Reward");
            EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"RewardType", "AutoMergeAds"}}));
        }
    }
}

// The last stage of the shipped tables.
int LastStage() {
    // Takes the final row, which is the highest stage only while the table lists its stages in
    // ascending order.
    return std::stoi(testing::ReadTable("Stage").back().at("Stage"));
}

// Stage 7, the last stage and the one before it as one minion and a boss, so that a stage is won in a
// few seconds.
class ClearStageReportTest : public StageFixture {
  protected:
    enum class Step { Win, TakeBox, Restart };

    ClearStageReportTest() {
        // The comma closes the stage number, so that "7," is not also the beginning of a row for
        // stage 70.
        for (const int stage : {7, LastStage() - 1, LastStage()})
            ReplaceRows("Stage", std::to_string(stage) + ",", TwoWaveStage(1, 1, stage));
    }
    // The next start plays the boss wave of `stage`, the highest open stage, from a save that holds no
    // record of reported wins, as older versions of the game wrote it.
    void SaveFrontier(int stage) {
        // The cases run one after another in a single test. Without the wipe, the record of
        // reported wins from one case would reach the next, which expects a save without it.
        WipeSave();
        // This start serves only to write the save through the game's own user data; the caller
        // starts the game again to play from it.
        Start();
        user().SetOpenStage(stage);
        user().SetPlayStage(stage);
        user().SaveStageInfo(stage, 2);
        // Every skill was announced long ago: no notice waits for a tap.
        user().SaveSkillNewLevel(static_cast<int>(SkillType::Meteor));
        Quit();
    }
    // Kills the stage's enemies as they come until its boss has fallen.
    void WinTheStage() {
        // A popup still open from an earlier win would end the wait below at once and pass for a
        // new win.
        ASSERT_FALSE(Shown(UIPopup::BossKill));
        ASSERT_TRUE(TickUntil(
            [&] {
                // The condition also does the work: each time it is evaluated it kills an enemy,
                // then looks for the popup.
                KillOneOnField();
                return Shown(UIPopup::BossKill);
            },
            60));
    }
    void TakeTheBox() {
        Hud& hud = game->world().hud();
        ASSERT_TRUE(hud.Press("Popup_BossKill/Open"));
        ASSERT_TRUE(hud.Press("Popup_OpenBox/Get"));
    }
    std::vector<int> ReportedStages() {
        std::vector<int> stages;
        const std::filesystem::path events = save.path() / kAnalyticsFileName;
        if (!std::filesystem::exists(events))
            return stages;
        // The file can hold other events, such as Reward, so they are filtered by name. StageNo is
        // written as a string and has to be converted.
        for (const nlohmann::json& event : ReadLines(events))
            if (event["name"] == "ClearStage")
                stages.push_back(std::stoi(event["parameters"]["StageNo"].get<std::string>()));
        return stages;
    }
};

// The last stage stays the open one when it is won, so it is won at the frontier again and again: only
// its first win is reported, in the same run or after a restart. A save without the record counts
// every stage below the open one as reported.
TEST_F(ClearStageReportTest, AStageWinIsReportedOnceThroughReplaysAndRestarts) {
    using enum Step;
    struct Case {
        const char* run;
        int open;
        std::vector<Step> steps;
        std::vector<int> reported;
    };
    const int last = LastStage();
    // In the first case the first win reports the stage before the last and opens the last one,
    // the second win reports the last, and the two wins after that add nothing. In the third case
    // TakeBox comes straight after Restart, so the restarted game must offer the box again.
    const Case cases[] = {
        {"from the stage before the last",
         last - 1,
         {Win, TakeBox, Win, TakeBox, Win, TakeBox, Restart, Win},
         {last - 1, last}},
        {"on the last stage", last, {Win, TakeBox, Win, TakeBox, Restart, Win}, {last}},
        {"on the last stage, restarted before the box was taken", last, {Win, Restart, TakeBox, Win}, {last}},
        {"on a stage in the middle", 7, {Win}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        SaveFrontier(c.open);
        Start();
        // Confirms that the save really lacks the record after loading; otherwise the case would
        // not cover a save from before it existed.
        EXPECT_FALSE(game->world().store().HasKey("ClearStageNo"));
        for (const Step step : c.steps) {
            if (step == Win)
                WinTheStage();
            else if (step == TakeBox)
                TakeTheBox();
            else
                Start();
            // An ASSERT in a helper leaves only that helper, so the test has to stop here itself
            // or the next step would run on a broken state.
            if (HasFatalFailure())
                return;
        }
        EXPECT_EQ(ReportedStages(), c.reported);
        // A win opens the next stage, 7 giving 8, but nothing opens beyond the last one, however
        // often it is won.
        EXPECT_EQ(user().OpenStage(), std::min(c.open + 1, last));
    }
}

}  // namespace
}  // namespace kunai
