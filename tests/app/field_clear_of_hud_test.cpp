#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/console_fixture.h"
#include "game/units/drawn_body.h"
#include "game/units/santa_object.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

// A player who keeps hiring and merging the two lowest equal ninjas, closes every notice, and taps
// each box as soon as a wave is over. Every half second, every unit, box and the runner is looked at
// where it is drawn: a finger pressing there must reach the field, not a HUD control.
class FieldClearOfHudTest : public testing_support::ConsoleFixture {
  protected:
    // The name of the widget a tap at (x, y) would reach; empty when the tap reaches the field.
    std::string ControlAt(double x, double y) {
        const Widget* top = game->world().hud().HitTest({static_cast<float>(x), static_cast<float>(y)});
        return top ? top->name() : std::string();
    }
    // The cover of a stage move hides the field while the next stage is laid out.
    bool CoverUp() {
        const Widget* cover = game->world().hud().Find("stageLoading");
        return cover && cover->activeInHierarchy();
    }
    // Answers each notice with its own button, as a player would; the boss alert closes by itself.
    void AnswerNotices(const nlohmann::json& state) {
        static const std::map<std::string, std::string> kAnswer = {
            {"NinjaNew", "Popup_NinjaNew/Reward"},
            {"SkillNew", "Popup_SkillNew/Reward"},
            {"OpenBox", "Popup_OpenBox/Get"},
            {"BossKill", "Popup_BossKill/Open"},
        };
        for (const auto& name : state["popups"])
            if (const auto answer = kAnswer.find(name.get<std::string>()); answer != kAnswer.end())
                Run("tap " + answer->second);
    }
    void MergeLowestPair(const nlohmann::json& ninjas) {
        std::map<int, int> byLevel;
        for (const auto& ninja : ninjas) {
            const int lv = ninja["lv"], id = ninja["id"];
            if (auto other = byLevel.find(lv); other != byLevel.end()) {
                console->Execute("merge " + std::to_string(id) + " " + std::to_string(other->second));
                return;
            }
            byLevel[lv] = id;
        }
    }
    std::optional<Vector2> RunnerCentre() {
        const SantaObject* runner = UnitManager::instance()->SantaObject();
        if (!runner)
            return std::nullopt;
        const std::optional<DrawnBody> body = DrawnBodyAt(runner->transform().position(), 1.0f, false);
        return body ? std::optional<Vector2>(body->centre()) : std::nullopt;
    }
};

TEST_F(FieldClearOfHudTest, NoUnitBoxOrRunnerIsDrawnUnderAControlAndEveryBoxTapReachesItsBox) {
    int looks = 0, underControl = 0, boxTaps = 0, boxesReached = 0, runnerLooks = 0;
    bool waveOn = false;
    for (int step = 0; step < 2 * 60 * 20; ++step) {
        Run("wait 0.5");
        nlohmann::json state = State();
        if (CoverUp())
            continue;
        if (!state["popups"].empty()) {
            AnswerNotices(state);
            continue;
        }
        for (const char* side : {"ninjas", "enemies", "boxes"})
            for (const auto& unit : state[side]) {
                ++looks;
                const std::string control = ControlAt(unit["cx"], unit["cy"]);
                if (!control.empty()) {
                    ++underControl;
                    ADD_FAILURE() << side << " " << unit.dump() << " is drawn under " << control;
                }
            }
        if (const std::optional<Vector2> runner = RunnerCentre()) {
            ++runnerLooks;
            const std::string control = ControlAt(runner->x, runner->y);
            EXPECT_EQ(control, "") << "the runner at " << runner->x << ", " << runner->y;
        }
        const bool fighting = !state["enemies"].empty();
        if (waveOn && !fighting)
            for (const auto& box : state["boxes"]) {
                ++boxTaps;
                Run("box " + std::to_string(box["key"].get<int>()));
                Run("wait 1.5");
                const nlohmann::json after = State();
                const bool opened = after["popups"] == nlohmann::json::array({"OpenBox"});
                boxesReached += opened;
                EXPECT_TRUE(opened) << "box " << box.dump() << " gave " << after["popups"].dump();
                AnswerNotices(after);
            }
        waveOn = fighting;
        // The player's own taps may meet a notice that has just opened: they land on it, as a finger's would.
        for (int tap = 0; tap < 4; ++tap)
            console->Execute("tap hireButton");
        MergeLowestPair(state["ninjas"]);
    }
    std::cout << looks << " looks at units and boxes, " << underControl << " under a control; " << runnerLooks
              << " at the runner; " << boxesReached << " of " << boxTaps
              << " box taps opened their box; reached stage " << State()["stage"] << "\n";
    EXPECT_GE(boxTaps, 5);
    EXPECT_GE(runnerLooks, 10);
}

}  // namespace
}  // namespace kunai
