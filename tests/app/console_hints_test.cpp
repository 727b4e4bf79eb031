#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "app/console_fixture.h"
#include "game/hud/drawn_body.h"
#include "game/stageplay/field_area.h"
#include "game/stageplay/map_manager.h"
#include "game/units/ninja_object.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

// The tutorial hints point at the field; a finger on a hint must still reach the ninjas under it.
class ConsoleHintsTest : public testing_support::ConsoleFixture {
  protected:
    Hud& hud() { return game->world().hud(); }
    Vector2 Centre(const std::string& path) {
        const HudRect rect = hud().Find(path)->canvasRect();
        return rect.min + rect.size * 0.5f;
    }
    // Where a finger touches the body of the ninja with `id`: the middle of its drawn body.
    Vector2 NinjaPoint(int id) {
        const NinjaObject* ninja = UnitManager::instance()->Ninjas().Find(id);
        return DrawnBodyOf(*ninja)->centre();
    }
    void Pointer(const char* command, Vector2 at) {
        Run(std::string(command) + " " + std::to_string(at.x) + " " + std::to_string(at.y));
    }
    // Stands the ninja where its drawn body is nearest to `target`. Not by a drag: dropped there, the
    // merge hint's ninja would merge with the other one it points at.
    void StandUnder(int id, Vector2 target) {
        NinjaObject& ninja = *UnitManager::instance()->Ninjas().Find(id);
        const FieldArea& field = MapManager::instance()->field();
        Vector3 best = ninja.CurrentPosition();
        float nearest = std::numeric_limits<float>::max();
        for (float x = field.min().x; x <= field.max().x; x += 0.1f)
            for (float z = field.min().z; z <= field.max().z; z += 0.1f) {
                ninja.SetPosition({x, 0, z});
                const Vector2 off = NinjaPoint(id) - target;
                if (const float distance = std::hypot(off.x, off.y); distance < nearest) {
                    nearest = distance;
                    best = {x, 0, z};
                }
            }
        ninja.SetPosition(best);
    }
};

struct HintCase {
    const char* hint;
    int hireTaps;       // taps on the hire button before the hint is tried
    double waitBefore;  // game seconds for the hint to appear
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.hint;
}

class HintLetsTouchesThrough : public ConsoleHintsTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintLetsTouchesThrough, APressOnTheHintPicksUpTheNinjaUnderIt) {
    const HintCase& c = GetParam();
    for (int tap = 0; tap < c.hireTaps; ++tap)
        Run("tap hireButton");
    Run("wait " + std::to_string(c.waitBefore));
    ASSERT_TRUE(hud().Find(c.hint)->activeInHierarchy()) << c.hint;
    const int id = State()["ninjas"][0]["id"];
    const Vector2 hint = Centre(c.hint);
    StandUnder(id, hint);
    const Vector2 at = NinjaPoint(id);
    ASSERT_TRUE(hud().Find(c.hint)->canvasRect().Contains(at)) << at.x << "," << at.y;

    Pointer("press", at);
    EXPECT_EQ(State()["ninjas"][0]["state"], "Fly");
    Pointer("release", at);
    const nlohmann::json buttons = State()["buttons"];
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), c.hint), buttons.end()) << buttons.dump();
}

INSTANTIATE_TEST_SUITE_P(Hints, HintLetsTouchesThrough,
                         ::testing::Values(HintCase{"tutoCreateNinja", 7, 1},
                                           HintCase{"tutoNinjaMerge", 14, 1.5}),
                         [](const auto& info) { return std::string(info.param.hint); });

TEST_F(ConsoleHintsTest, TheMergeHintEndsWithTheMergeItAsksFor) {
    for (int tap = 0; tap < 14; ++tap)
        Run("tap hireButton");
    Run("wait 1.5");
    ASSERT_TRUE(hud().Find("tutoNinjaMerge")->activeInHierarchy());
    const nlohmann::json ninjas = State()["ninjas"];
    Run("merge " + std::to_string(ninjas[0]["id"].get<int>()) + " " +
        std::to_string(ninjas[1]["id"].get<int>()));
    ASSERT_EQ(State()["ninjas"].size(), 1u);
    EXPECT_FALSE(hud().Find("tutoNinjaMerge")->activeInHierarchy());
}

}  // namespace
}  // namespace kunai
