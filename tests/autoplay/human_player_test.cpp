#include <algorithm>

#include "autoplay/autoplay_fixture.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/units/unit_manager.h"

namespace kunai::testing_support {
namespace {

// Two ninjas of the highest level cannot merge: a player who has them goes on hiring and looking at
// the screens rather than dragging them onto each other for ever.
TEST(HumanPlayerTest, TwoNinjasOfTheHighestLevelDoNotKeepThePlayerFromTheRestOfTheGame) {
    AutoplayRun autoplay("highest-level-pair", 3);
    kunai::Run& run = *autoplay.run;
    long placed = 0;
    run.afterFrame = [&](Game&, long frame) {
        if (placed || GameManager::instance()->loadPhase() != LoadPhase::Running)
            return;
        const int top = static_cast<int>(DataManager::instance()->NinjaList().size());
        for (int i = 0; i < 2; ++i)
            UnitManager::instance()->CreateNinja(*DataManager::instance()->GetNinjaData(top));
        placed = frame;
    };
    autoplay.Play("active", 120, 3);
    ASSERT_GT(placed, 0);
    ASSERT_FALSE(run.stopped());
    const auto tappedLater = [&](const char* button) {
        return std::any_of(run.tape().events.begin(), run.tape().events.end(), [&](const TapeEvent& e) {
            return e.frame > placed && e.verb == TapeVerb::Tap && e.text == button;
        });
    };
    EXPECT_TRUE(tappedLater("hireButton"));
    EXPECT_TRUE(tappedLater("enhanceButton"));
}

}  // namespace
}  // namespace kunai::testing_support
