#include <algorithm>

#include "autoplay/autoplay_fixture.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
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

// A full field of twelve different levels has nothing to merge and no room to hire. A ninja below the
// hire level only holds a place there: the player drops the lowest on the trash can and confirms. With
// every ninja at the hire level or above, none is dismissed.
TEST(HumanPlayerTest, AFullFieldWithoutAPairLosesItsLowestNinjaBelowTheHireLevel) {
    struct Case {
        int hireLevel;
        int lowestPlaced;  // the field holds this level and the eleven above it
        bool dismisses;
    };
    for (const Case& c : {Case{1, 2, false}, Case{5, 1, true}}) {
        SCOPED_TRACE("hire level " + std::to_string(c.hireLevel));
        AutoplayRun autoplay("full-field-" + std::to_string(c.hireLevel), 3);
        kunai::Run& run = *autoplay.run;
        bool placed = false;
        run.afterFrame = [&](Game&, long) {
            if (placed || GameManager::instance()->loadPhase() != LoadPhase::Running ||
                GameManager::ArmyBeingRestored())
                return;
            UserDataManager::instance()->SaveHireLevel(c.hireLevel);
            UIManager::instance()->SetHireNinjaImage();
            UITextManager::instance()->SetHireInfoText();
            for (int level = c.lowestPlaced; level < c.lowestPlaced + 12; ++level)
                UnitManager::instance()->CreateNinja(*DataManager::instance()->GetNinjaData(level));
            UnitManager::instance()->SaveLocalData();
            placed = true;
        };
        autoplay.Play("active", 30, 3);
        ASSERT_TRUE(placed);
        ASSERT_FALSE(run.stopped()) << (run.broken() ? run.broken()->name + ": " + run.broken()->message
                                                     : "");
        const bool dismissed =
            std::any_of(run.tape().events.begin(), run.tape().events.end(), [](const TapeEvent& e) {
                return e.verb == TapeVerb::Tap && e.text.starts_with("Popup_NinjaTrash/") &&
                       e.text.ends_with("/Ok");
            });
        EXPECT_EQ(dismissed, c.dismisses);
        int lowest = 0;
        UnitManager::instance()->Ninjas().ForEach([&](const NinjaObject& ninja) {
            lowest = lowest == 0 ? ninja.LV() : std::min(lowest, ninja.LV());
        });
        EXPECT_EQ(lowest == c.lowestPlaced, !c.dismisses);
    }
}

}  // namespace
}  // namespace kunai::testing_support
