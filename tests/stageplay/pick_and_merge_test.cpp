#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "game/core/data_manager.h"
#include "game/hud/drawn_body.h"
#include "game/hud/input_manager.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// A finger on the window, as the front end reports it: down where a ninja is drawn, a drag in a few
// steps to where another one is drawn now (it may still be moving while it fights), up there.
class PickAndMergeTest : public StageFixture {
  protected:
    std::optional<Vector2> DrawnCentre(int id) {
        const NinjaObject* ninja = units().Ninjas().Find(id);
        if (!ninja)
            return std::nullopt;
        const std::optional<DrawnBody> body = DrawnBodyOf(*ninja);
        return body ? std::optional<Vector2>(body->centre()) : std::nullopt;
    }
    void Frame() { game->Tick(kStep); }
    // A first ninja of a new level is announced and a tapped box shows what it held once it has
    // opened: the player closes each notice before the next drag.
    void CloseNotices() {
        for (double waited = 0; waited < 2; waited += kStep) {
            for (const UIPopup notice : {UIPopup::NinjaNew, UIPopup::OpenBox})
                if (Shown(notice))
                    UIManager::instance()->ClosePopup(notice);
            Frame();
        }
    }

    struct Outcome {
        bool onBox = false;   // a drop box lay under the finger: the press opened it instead
        bool picked = false;  // the press took the ninja aimed at
        bool merged = false;  // the target rose a level and the held one is gone
    };
    Outcome Attempt(int heldId, int targetId) {
        Outcome outcome;
        const int targetLevel = units().Ninjas().Find(targetId)->LV();
        const std::optional<Vector2> from = DrawnCentre(heldId);
        if (!from)
            return outcome;
        game->PointerDown(from->x, from->y);
        Frame();
        outcome.onBox = InputManager::instance()->Box() != nullptr;
        outcome.picked = InputManager::instance()->SelectedAI() == units().Ninjas().Find(heldId);
        Vector2 at = *from;
        for (int step = 1; step <= 8; ++step) {
            const std::optional<Vector2> to = DrawnCentre(targetId);
            if (!to)
                break;
            at = *from + (*to - *from) * (static_cast<float>(step) / 8);
            game->PointerMove(at.x, at.y);
            Frame();
        }
        if (const std::optional<Vector2> to = DrawnCentre(targetId))
            at = *to;
        game->PointerUp(at.x, at.y);
        Frame();
        const NinjaObject* target = units().Ninjas().Find(targetId);
        outcome.merged = target && target->LV() == targetLevel + 1 && !units().Ninjas().Find(heldId);
        return outcome;
    }
};

TEST_F(PickAndMergeTest, AimingAtAnEqualNinjaMergesWithItAndAtAnotherLevelNever) {
    int equalAttempts = 0, equalMerged = 0, otherAttempts = 0, otherMerged = 0, missedPicks = 0;
    for (unsigned crowd = 1; equalAttempts + otherAttempts < 600; ++crowd) {
        seed = crowd;
        WipeSave();
        Start();
        std::mt19937 pick(crowd);
        const DataManager& data = *DataManager::instance();
        for (int i = 0; i < 14; ++i)
            units().CreateNinja(*data.GetNinjaData(1 + static_cast<int>(pick() % 3)));
        Tick(2);
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::vector<NinjaObject*> standing;
            units().Ninjas().ForEach([&](NinjaObject& ninja) {
                if (!ninja.Die())
                    standing.push_back(&ninja);
            });
            if (standing.size() < 2)
                break;
            NinjaObject* held = standing[pick() % standing.size()];
            std::vector<NinjaObject*> equal, other;
            for (NinjaObject* ninja : standing)
                if (ninja != held)
                    (ninja->LV() == held->LV() ? equal : other).push_back(ninja);
            const bool aimEqual = !equal.empty() && (other.empty() || pick() % 2 == 0);
            const std::vector<NinjaObject*>& targets = aimEqual ? equal : other;
            if (targets.empty())
                continue;
            NinjaObject* target = targets[pick() % targets.size()];
            const int heldLevel = held->LV();
            const Outcome outcome = Attempt(held->ID(), target->ID());
            if (!outcome.picked) {
                missedPicks += !outcome.onBox;
                continue;
            }
            ++(aimEqual ? equalAttempts : otherAttempts);
            if (outcome.merged)
                ++(aimEqual ? equalMerged : otherMerged);
            // A level-2 pair merges into level 3: keep the crowd mixed for the next attempts.
            if (aimEqual && outcome.merged && heldLevel >= 3)
                units().CreateNinja(*data.GetNinjaData(1));
            CloseNotices();
        }
    }
    const double rate = static_cast<double>(equalMerged) / equalAttempts;
    RecordProperty("EqualMergeRate", std::to_string(rate));
    std::cout << "aimed at an equal ninja: " << equalMerged << " of " << equalAttempts << " merged ("
              << rate * 100 << " %); aimed at another level: " << otherMerged << " of " << otherAttempts
              << " merged; presses that took another ninja or none: " << missedPicks << "\n";
    EXPECT_GE(equalAttempts, 250);
    EXPECT_GE(rate, 0.99);
    EXPECT_EQ(otherMerged, 0);
    EXPECT_LE(missedPicks, (equalAttempts + otherAttempts) / 100);
}

}  // namespace
}  // namespace kunai::testing_support
