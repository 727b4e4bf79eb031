#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/console_fixture.h"
#include "app/console_player.h"
#include "game/hud/drawn_body.h"
#include "game/units/santa_object.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

// A plain player who taps each box as soon as a wave is over. Every half second, every unit, box and the
// runner is looked at where it is drawn: a finger pressing there must reach the field, not a HUD control.
class FieldClearOfHudTest : public testing_support::ConsoleFixture {
  protected:
    // The name of the widget a tap at (x, y) would reach; empty when the tap reaches the field.
    std::string ControlAt(double x, double y) {
        const Widget* top = game->world().hud().HitTest({static_cast<float>(x), static_cast<float>(y)});
        return top ? top->name() : std::string();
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
    testing_support::ConsolePlayer player(*game, *console, out);
    for (int step = 0; step < 2 * 60 * 30; ++step) {
        Run("wait 0.5");
        nlohmann::json state = player.State();
        if (player.CoverUp())
            continue;
        if (!state["popups"].empty()) {
            player.AnswerNotices(state);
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
                player.TapBox(box);
                Run("wait 1.5");
                const nlohmann::json after = player.State();
                const bool opened = after["popups"] == nlohmann::json::array({"OpenBox"});
                boxesReached += opened;
                EXPECT_TRUE(opened) << "box " << box.dump() << " gave " << after["popups"].dump();
                player.AnswerNotices(after);
            }
        waveOn = fighting;
        player.Hire(4);
        player.MergeLowestPair(state["ninjas"]);
    }
    std::cout << looks << " looks at units and boxes, " << underControl << " under a control; " << runnerLooks
              << " at the runner; " << boxesReached << " of " << boxTaps
              << " box taps opened their box; reached stage " << State()["stage"] << "\n";
    // Field boxes drop at random, some 3 % of kills: half an hour of this play taps a few.
    EXPECT_GE(boxTaps, 3);
    EXPECT_GE(runnerLooks, 10);
}

}  // namespace
}  // namespace kunai
