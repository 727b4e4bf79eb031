#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/console_fixture.h"
#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/item_skill.h"
#include "game/screens/popup.h"
#include "game/screens/popup_relic.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/world.h"
#include "support/run_kunai.h"
#include "support/script_states.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

// Whole flows on the shipped content, played only through console commands in a development run
// (its G key fills the wallet). Progress beyond stage 1 is earned by playing: hiring, merging and
// waiting while the ninjas fight.
class ConsoleProgressTest : public testing_support::ConsoleFixture {
  protected:
    void SetUp() override {
        dev = true;
        ConsoleFixture::SetUp();
    }

    bool TryTap(const std::string& path) {
        return console->Execute("tap " + path).status == Console::Status::Continue;
    }
    // Takes what the stage flow offers: notice rewards, boss boxes, box contents, offline gold.
    void AnswerPopups() {
        for (Popup* popup : UIManager::instance()->uiPopup())
            if (popup->isShown())
                for (const char* button : {"Reward", "Open", "Get"})
                    TryTap(popup->panel().name() + "/" + button);
    }
    // Fills the field by the hire button and merges the first pair of equal ninjas.
    void HireAndMerge() {
        for (int tap = 0; tap < 7; ++tap)
            TryTap("hireButton");
        std::map<int, int> byLevel;
        const nlohmann::json state = State();
        for (const auto& ninja : state["ninjas"]) {
            const int id = ninja["id"].get<int>();
            const int level = ninja["lv"].get<int>();
            if (auto found = byLevel.find(level); found != byLevel.end()) {
                console->Execute("merge " + std::to_string(found->second) + " " + std::to_string(id));
                return;
            }
            byLevel[level] = id;
        }
    }
    // Buys `levels` attack levels with the development gold.
    void BuyAttack(int levels) {
        Run("key g");
        Run("tap enhanceButton");
        for (int level = 0; level < levels; ++level)
            Run("tap Popup_Upgrade/itemList/0/upgradeButton");
        Run("tap Popup_Upgrade/buttonClose");
    }
    // Plays until `stage` is open and being played, at most `seconds` of game time.
    void PlayUntilStage(int stage, double seconds) {
        for (double t = 0; t < seconds; ++t) {
            AnswerPopups();
            const nlohmann::json state = State();
            if (state["playStage"] == stage && state["popups"].empty())
                return;
            HireAndMerge();
            Run("wait 1");
        }
        FAIL() << "stage " << stage << " not reached: " << State().dump();
    }

    // Takes every popup the stage entry shows (the cover, the offline offer, the boss alert, a new
    // skill) until none has been shown for three seconds.
    void SettleOnStage() {
        int quiet = 0;
        for (int step = 0; step < 60 && quiet < 6; ++step) {
            AnswerPopups();
            Run("wait 0.5");
            quiet = UIManager::instance()->IsActivePopup() ? 0 : quiet + 1;
        }
        ASSERT_FALSE(UIManager::instance()->IsActivePopup()) << State()["popups"].dump();
    }

    // The damage numbers that appear over enemies in the coming `seconds`, one per hit.
    std::vector<float> EnemyDamageNumbers(double seconds) {
        std::vector<float> numbers;
        Widget& shown = *World::current().hud().Find("damageItemTransform");
        std::set<const Widget*> lastFrame;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Run("frames 1");
            std::set<const Widget*> thisFrame;
            for (std::size_t i = 0; i < shown.childCount(); ++i) {
                const Widget& number = shown.child(i);
                thisFrame.insert(&number);
                const Text* text = shown.child(i).Find<Text>("text_Damage_Enemy");
                if (frame > 0 && !lastFrame.contains(&number) && text && text->activeSelf())
                    numbers.push_back(std::stof(text->text.substr(1)));
            }
            lastFrame = std::move(thisFrame);
        }
        return numbers;
    }
};

// The text of the state whose path ends with `/name`.
std::string TextNamed(const nlohmann::json& state, const std::string& name) {
    for (const auto& [path, text] : state["texts"].items())
        if (path.size() >= name.size() + 1 && path.ends_with("/" + name))
            return text.get<std::string>();
    return "";
}

TEST(ConsoleRunsTest, AFreeBoxClaimedInOneRunIsFreeAgainInARunElevenMinutesLater) {
    testing_support::TempDir save("free-box-two-runs");
    const std::string claim = save / "claim.txt";
    std::ofstream(claim) << "wait 6\ntap FreeBox\ntap Popup_FreeBox/Open\nwait 6\nstate\nquit\n";
    const std::string run = "--headless --seed 3 --data-dir " + save.path().string();
    const testing_support::CommandResult first = testing_support::RunKunai(run + " --script " + claim);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<nlohmann::json> claimed = testing_support::States(first.output);
    ASSERT_EQ(claimed.size(), 1u) << first.output;
    EXPECT_EQ(claimed[0]["popups"], nlohmann::json::array({"OpenBox"}));
    EXPECT_GT(claimed[0]["freeBoxRemainTime"].get<int>(), 590);

    const std::string again = save / "again.txt";
    // Eleven minutes away also bring the offline earnings; they are taken before the box.
    std::ofstream(again) << "wait 6\nstate\ntap Popup_Offline/Get\nwait 4\ntap FreeBox\ntap "
                            "Popup_FreeBox/Open\nwait 6\nstate\n";
    const testing_support::CommandResult second =
        testing_support::RunKunai(run + " --clock-offset 700 --script " + again);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::vector<nlohmann::json> later = testing_support::States(second.output);
    ASSERT_EQ(later.size(), 2u) << second.output;
    EXPECT_EQ(later[0]["freeBoxRemainTime"], 0);
    EXPECT_EQ(TextNamed(later[0], "freeBoxTime"), "Free");
    EXPECT_EQ(later[1]["popups"], nlohmann::json::array({"OpenBox"})) << "claimed a second time";
}

TEST_F(ConsoleProgressTest, AnAttackUpgradeRaisesTheDamageNumbersOverTheEnemies) {
    for (int tap = 0; tap < 14; ++tap)
        Run("tap hireButton");
    const std::vector<float> before = EnemyDamageNumbers(20);
    ASSERT_FALSE(before.empty()) << "the ninjas hit nothing";
    BuyAttack(5);
    const std::vector<float> after = EnemyDamageNumbers(20);
    ASSERT_FALSE(after.empty());
    EXPECT_GT(*std::min_element(after.begin(), after.end()), *std::max_element(before.begin(), before.end()));
}

TEST_F(ConsoleProgressTest, PiecesFromFreeBoxesLevelARelic) {
    Run("key g");
    UserDataManager& user = *UserDataManager::instance();
    auto& relics = static_cast<Popup_Relic&>(*UIManager::instance()->popup(UIPopup::Relic));
    // Free boxes until one gives a relic in view of the collection enough pieces for its next level.
    int selected = -1;
    for (int box = 0; box < 20 && selected < 0; ++box) {
        Run("tap FreeBox");
        Run("tap Popup_FreeBox/Open");
        Run("wait 6");
        AnswerPopups();
        Run("tap relicButton");
        for (std::size_t i = 0; i < relics.item_Relics().size() && selected < 0; ++i)
            if (relics.item_Relics()[i]->SlotType() == RelicSlotType::PieceFull &&
                TryTap("Popup_Relic/tr_Have/" + std::to_string(i)))
                selected = static_cast<int>(i);
        if (selected < 0) {
            Run("tap Popup_Relic/buttonClose");
            Run("pause 700");  // the free box comes back after ten minutes
            Run("wait 1");
        }
    }
    ASSERT_GE(selected, 0) << "twenty boxes filled no relic in view";
    const auto levels = [&] {
        int sum = 0;
        for (const RelicInfo& relic : user.Relic())
            sum += relic.level;
        return sum;
    };
    const int before = levels();
    Run("tap Popup_Relic/upgrade");
    Run("wait 1.1");
    EXPECT_EQ(levels(), before + 1);
    EXPECT_EQ(relics.item_Relics()[static_cast<std::size_t>(selected)]->SlotType(), RelicSlotType::PieceLack);
}

TEST_F(ConsoleProgressTest, ClearingStageOneUnlocksRageWhichMakesTheNinjasHitHarder) {
    BuyAttack(20);
    PlayUntilStage(2, 400);
    const float diamonds = UserDataManager::instance()->CurrentDiamond();
    SettleOnStage();
    EXPECT_GT(UserDataManager::instance()->CurrentDiamond(), diamonds) << "the new skill's diamonds";
    Item_Skill& rage = *UIManager::instance()->itemSkill()[0];
    ASSERT_EQ(rage.status(), SkillStatus::Ready);
    const NinjaObject* ninja = nullptr;
    UnitManager::instance()->Ninjas().ForEach([&](const NinjaObject& n) { ninja = &n; });
    ASSERT_NE(ninja, nullptr);
    const float damage = ninja->Damage();
    Run("tap itemSkill/0/statusReady/Ready");
    EXPECT_EQ(rage.status(), SkillStatus::Use);
    EXPECT_GT(ninja->Damage(), damage);
}

TEST_F(ConsoleProgressTest, TheMapPaysAClearedStagesRewardOnceAndMovesBetweenStages) {
    PlayUntilStage(2, 600);
    SettleOnStage();
    Run("tap World");
    const double gold = State()["gold"].get<double>();
    // Stage 1 pays gold, its boss row's amount.
    const double reward = DataManager::instance()->GetStageDatas(1)->back().RewardAmount;
    ASSERT_GT(reward, 0);
    Run("tap Popup_World/stage/0/RewardGet");
    EXPECT_NEAR(State()["gold"].get<double>(), gold + reward, 0.01) << "stage 1 pays its gold";
    TryTap("Popup_World/stage/0/RewardGet");
    EXPECT_NEAR(State()["gold"].get<double>(), gold + reward, 0.01) << "the reward is taken once";
    Run("tap Popup_World/stage/0/Stage");
    Run("wait 3");
    EXPECT_EQ(State()["playStage"], 1);
    SettleOnStage();
    Run("tap World");
    Run("tap Popup_World/stage/1/Stage");
    Run("wait 3");
    EXPECT_EQ(State()["playStage"], 2);
}

TEST_F(ConsoleProgressTest, AnAutoMergeSpellMergesEqualNinjasOnTheirOwn) {
    BuyAttack(30);
    PlayUntilStage(3, 900);
    SettleOnStage();
    Run("tap AutoMerge");
    Run("tap Popup_AutoMerge/Auto");
    Run("wait 6");
    ASSERT_TRUE(State()["isAutoMerge"].get<bool>()) << State().dump();
    // A merge keeps the target's id one level up; hires are of level 1.
    const auto levels = [&] {
        std::map<int, int> byId;
        const nlohmann::json state = State();
        for (const auto& ninja : state["ninjas"])
            byId[ninja["id"].get<int>()] = ninja["lv"].get<int>();
        return byId;
    };
    const std::map<int, int> before = levels();
    Run("wait 10");
    const std::map<int, int> after = levels();
    EXPECT_TRUE(std::ranges::any_of(after, [&](const auto& ninja) {
        const auto was = before.find(ninja.first);
        return was != before.end() && ninja.second > was->second;
    })) << "no ninja merged on its own";
}

}  // namespace
}  // namespace kunai
