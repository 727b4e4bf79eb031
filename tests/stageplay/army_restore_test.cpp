/*
 * Checks that nothing a player does while a saved army is still being put back can lose or change
 * that army. For each action the test writes a full save, launches, waits until the loading cover
 * has gone while ninjas are still missing, acts, then compares the ninja count and the saved list.
 * A final start reads the save once more, so damage that reached only the save shows up too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/units/ninja_object.h"
#include "platform/engine/hud/hud.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// Must match the population limit of a wiped save: hireMax is expected to show at exactly this
// count and not below it.
constexpr int kLimit = 12;

// A saved army at the population limit comes back 0.1 s a ninja, longer than the loading cover takes
// to lift.
class ArmyRestoreTest : public StageFixture {
  protected:
    void SaveFullArmy() {
        WipeSave();
        Start();
        user().SaveNinja(std::vector<int>(kLimit, 1));
        Quit();
    }
    Hud& hud() { return game->world().hud(); }
    bool Shows(const char* path) { return hud().Find(path)->activeInHierarchy(); }
    std::vector<NinjaObject*> Ninjas() {
        std::vector<NinjaObject*> ninjas;
        units().Ninjas().ForEach([&](NinjaObject& ninja) { ninjas.push_back(&ninja); });
        return ninjas;
    }
    Vector2 OnScreen(const NinjaObject& ninja) { return *hud().WorldToCanvas(ninja.CurrentPosition(), 1.0f); }
    // A finger drag from one ninja to a point, a frame per step.
    void Drag(Vector2 from, Vector2 to) {
        game->PointerDown(from.x, from.y);
        Tick(kStep);
        game->PointerMove(to.x, to.y);
        Tick(0.4);
        game->PointerUp(to.x, to.y);
        Tick(kStep);
    }
};

TEST_F(ArmyRestoreTest, TheFieldTakesNoHireMergeOrDiscardUntilTheSavedArmyIsBack) {
    struct Case {
        const char* action;
        std::function<void()> act;
    };
    // Each action looks up its ninjas when it runs, not here, because every case launches the game
    // anew and pointers from an earlier launch would be stale.
    const Case cases[] = {
        {"taps on the hire button",
         [this] {
             for (int tap = 0; tap < 8; ++tap)
                 hud().Press("hireButton");
         }},
        {"a merge by hand", [this] { Drag(OnScreen(*Ninjas()[0]), OnScreen(*Ninjas()[1])); }},
        {"a merge by call", [this] { EXPECT_FALSE(gm().NinjaMerge(Ninjas()[0], Ninjas()[1])); }},
        {"a discard on the trash can",
         [this] {
             const HudRect trash = hud().Find("trash")->canvasRect();
             Drag(OnScreen(*Ninjas()[0]), trash.min + trash.size * 0.5f);
         }},
        {"a quit", [this] { Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        SaveFullArmy();
        Launch();
        // The window is short: twelve ninjas at 0.1 s each take about 1.2 s, so the action has to
        // follow at once.
        ASSERT_TRUE(TickUntil([&] { return units().CurrentAllyCount() > 0 && !Shows("stageLoading"); }, 5));
        ASSERT_LT(units().CurrentAllyCount(), kLimit) << "the army is still coming back";
        EXPECT_FALSE(Shows("hireButton/hireMax")) << "not full yet";
        c.act();
        // After the quit case there is no game to inspect; only the start below can show that its
        // save survived.
        if (game) {
            EXPECT_FALSE(Shown(UIPopup::NinjaTrash));
            ASSERT_TRUE(TickUntil([&] { return game->Snapshot().loadPhase == LoadPhase::Running; }, 5));
            EXPECT_EQ(units().CurrentAllyCount(), kLimit);
            EXPECT_TRUE(Shows("hireButton/hireMax")) << "full once every ninja is back";
            EXPECT_FLOAT_EQ(UIManager::instance()->HireSlierValue(), 1) << "a merge now hires at once";
            EXPECT_EQ(user().GetNinja(0), std::vector<int>(kLimit, 1));
        }
        Start();
        EXPECT_EQ(units().CurrentAllyCount(), kLimit) << "the next start brings back the same army";
        EXPECT_EQ(user().GetNinja(0), std::vector<int>(kLimit, 1));
    }
}

}  // namespace
}  // namespace kunai::testing_support
