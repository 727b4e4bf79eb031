#include <sqlite3.h>

#include <functional>
#include <set>

#include "app/autoplay/invariants.h"
#include "autoplay/autoplay_fixture.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/sequence.h"
#include "platform/store/sqlite_preference_store.h"

namespace kunai::testing_support {
namespace {

// Past the load and the first boss alert: the first wave is on the field.
constexpr long kFrom = 20 * 60;

bool Quiet() {
    return !UIManager::instance()->IsActivePopup() && !GameManager::instance()->IsStageMoving();
}

Sequence Forever() {
    while (true)
        co_await WaitGame(1);
}

void DisableButtons(Widget& widget) {
    if (widget.kind() == WidgetKind::Button)
        static_cast<Button&>(widget).interactable = false;
    for (std::size_t i = 0; i < widget.childCount(); ++i)
        DisableButtons(widget.child(i));
}

// A value written into the save behind the game's back.
void WriteBehindTheGame(const std::filesystem::path& folder) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / SqlitePreferenceStore::kFileName).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "INSERT INTO preferences(key, value) VALUES('Stray', 7);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// A way to break one invariant: `corrupt` runs after every frame from kFrom on, and answers whether it
// is done; the run must stop with that invariant's name within `within` game seconds.
struct Breaking {
    const char* invariant;
    std::function<bool(Game&, const std::filesystem::path& save)> corrupt;
    double within = 10;
};

const Breaking kBreakings[] = {
    {"enemy-count",
     [](Game&, const std::filesystem::path&) {
         // An enemy taken off the field without leaving its wave.
         EnemyObject* enemy = nullptr;
         UnitManager::instance()->Enemies().ForEach([&](EnemyObject& e) { enemy = enemy ? enemy : &e; });
         UnitManager::instance()->RemoveObject(enemy);
         return enemy != nullptr;
     }},
    {"field-limit",
     [](Game&, const std::filesystem::path&) {
         UnitManager& units = *UnitManager::instance();
         const int limit = DataManager::instance()->GenericData().PlayUnitMaxCount;
         while (units.CurrentAllyCount() <= limit)
             units.CreateNinja(*DataManager::instance()->GetNinjaData(1));
         return true;
     }},
    {"wallet",
     [](Game&, const std::filesystem::path&) {
         UserDataManager::instance()->AddGold(-1e9f);
         return true;
     }},
    {"hud-counters",
     [](Game& game, const std::filesystem::path&) {
         // Kept wrong: a refresh of the counter would put it right.
         game.world().hud().Find<Text>("getGoldAni/goldText")->text = "wrong";
         return false;
     }},
    {"input-alive",
     [](Game& game, const std::filesystem::path&) {
         if (!Quiet())
             return false;
         // A forgotten sheet over the whole screen that takes every touch.
         Image& sheet = game.world().hud().canvas().Add<Image>("forgottenSheet");
         sheet.size = Hud::kReferenceSize;
         sheet.raycastTarget = true;
         return true;
     }},
    {"popup-answerable",
     [](Game& game, const std::filesystem::path&) {
         if (!UIManager::instance()->IsShown(UIPopup::Shop)) {
             if (!Quiet())
                 return false;
             UIManager::instance()->SetPopup(UIPopup::Shop);
         }
         DisableButtons(*game.world().hud().Find("Popup_Shop"));
         return false;
     }},
    {"stale-sequences",
     [](Game& game, const std::filesystem::path&) {
         GameManager& flow = *GameManager::instance();
         if (!flow.IsStageMoving()) {
             if (Quiet())
                 flow.StartStageMove(flow.StageNo());
             return false;
         }
         // A sequence of the stage that outlives the move off it.
         game.world().scheduler().Start(flow.StageFlowId(), Forever());
         return true;
     }},
    {"saved-readback",
     [](Game&, const std::filesystem::path& save) {
         WriteBehindTheGame(save);
         return true;
     }},
    {"flow-stall",
     [](Game& game, const std::filesystem::path&) {
         if (!Quiet())
             return false;
         // The waves stop for good: no enemy, no wave and nothing asked of the player.
         game.world().scheduler().StopAllOwnedBy(GameManager::instance()->StageFlowId());
         UnitManager::instance()->RemoveAllObject();
         UITextManager::instance()->SetWaveEnemyCount(0, 0);
         return true;
     },
     90},
    {"map-reward",
     [](Game&, const std::filesystem::path&) {
         UserDataManager& user = *UserDataManager::instance();
         user.SaveRewardGetStage(user.OpenStage() + 2);
         return true;
     }},
};

class InvariantBreakTest : public ::testing::TestWithParam<Breaking> {};

TEST_P(InvariantBreakTest, TheRunStopsAtTheBrokenInvariantAndNamesIt) {
    const Breaking& breaking = GetParam();
    AutoplayRun autoplay(breaking.invariant, 1, 60);
    kunai::Run& run = *autoplay.run;
    bool done = false;
    run.afterFrame = [&](Game& game, long frame) {
        if (frame >= kFrom && !done)
            done = breaking.corrupt(game, autoplay.save.path());
    };
    // A player that only answers the game leaves its state to the corruption.
    autoplay.Play("idle", static_cast<double>(kFrom) * Run::kStep + breaking.within);
    ASSERT_TRUE(run.broken()) << "nothing broke";
    EXPECT_EQ(run.broken()->name, breaking.invariant) << run.broken()->message;
    EXPECT_FALSE(run.broken()->message.empty());
    EXPECT_GE(run.frame(), kFrom);
    // The tape ends with the break, for whoever replays it.
    ASSERT_FALSE(run.tape().events.empty());
    EXPECT_EQ(run.tape().events.back().verb, TapeVerb::Broken);
    EXPECT_EQ(run.tape().events.back().text.rfind(breaking.invariant, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryInvariant, InvariantBreakTest, ::testing::ValuesIn(kBreakings),
                         [](const ::testing::TestParamInfo<Breaking>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.invariant))
                                 name += c == '-' ? '_' : c;
                             return name;
                         });

TEST(InvariantBreakTableTest, EveryInvariantHasAWayToBreakIt) {
    std::set<std::string> broken;
    for (const Breaking& breaking : kBreakings)
        broken.insert(breaking.invariant);
    const std::vector<std::string> names = InvariantChecker().Names();
    EXPECT_EQ(broken, std::set<std::string>(names.begin(), names.end()));
}

}  // namespace
}  // namespace kunai::testing_support
