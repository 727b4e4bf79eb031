#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/console_driver.h"
#include "app/headless/console.h"
#include "game/hud/input_manager.h"
#include "game/screens/popup_offline.h"
#include "game/screens/popup_open_box.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/hud.h"
#include "platform/services/local_ad_network.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// The balances and offers of the moment before the back key, to compare what it paid.
struct Before {
    float gold = 0;
    float diamond = 0;
    int hireLevel = 0;
    std::vector<RewardItem> offer;
};

class PopupGame;

// One popup, opened as the game opens it, and what the back key on it must do.
struct BackCase {
    UIPopup id;
    // Brings the game to the popup the way a player gets there; the popup is the topmost one.
    void (*open)(PopupGame&);
    // What the key did, right after it.
    void (*check)(PopupGame&, const Before&);
    // The popup the chain shows next, if any.
    std::optional<UIPopup> next = std::nullopt;
    // The play stage once every popup of the chain has been dismissed the same way.
    int stageAfter = 1;
};

void PrintTo(const BackCase& c, std::ostream* os) {
    *os << UIPopupName(c.id);
}

// The whole game on the shipped tables, the back key given through the console as a script gives it.
class PopupGame : public StageFixture, public ConsoleDriver {
  public:
    using ConsoleDriver::Run;  // not the test's own Run
    using StageFixture::game;
    using StageFixture::gm;
    using StageFixture::KillOneOnField;
    using StageFixture::Quit;
    using StageFixture::Shown;
    using StageFixture::StayAway;
    using StageFixture::TickUntil;
    using StageFixture::user;

    void Begin() {
        Start();
        console = std::make_unique<Console>(*game, out);
    }
    UIManager& ui() { return *UIManager::instance(); }
    template <class P>
    P& As(UIPopup id) {
        return PopupAs<P>(id);
    }
    // Runs `seconds` of frames, noting whether a rewarded video was ever on screen meanwhile.
    void Play(double seconds) {
        const LocalAdNetwork* ads = game->world().scene().FindComponent<LocalAdNetwork>();
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            game->Tick(kStep);
            videoSeen |= ads && ads->IsVideoShowing();
        }
    }
    // Lets the stage entry finish: no popup for two seconds.
    void Settle() {
        double quietSince = gm().GameTime();
        ASSERT_TRUE(TickUntil(
            [&] {
                quietSince = ui().IsActivePopup() ? gm().GameTime() : quietSince;
                return gm().GameTime() - quietSince > 2;
            },
            60));
    }
    // Hires until the field holds `count` ninjas of level 1.
    void HireLevelOnes(std::size_t count) {
        for (int tap = 0; tap < 100 && LevelOnes().size() < count; ++tap) {
            DismissByBack();
            Run("tap hireButton");
        }
        ASSERT_GE(LevelOnes().size(), count);
    }
    std::vector<int> LevelOnes() {
        std::vector<int> ids;
        const nlohmann::json state = State();
        for (const auto& ninja : state["ninjas"])
            if (ninja["lv"] == 1 && ninja["state"] != "Die")
                ids.push_back(ninja["id"]);
        return ids;
    }
    // Whatever popup the game shows is dismissed with the back key, as a player who only backs out.
    void DismissByBack() {
        for (int step = 0; step < 20 && ui().IsActivePopup(); ++step) {
            Run("back");
            Play(0.5);
        }
    }
    // Plays on with the back key as the only answer until no popup has come for three seconds.
    void BackThroughTheChain() {
        for (double quiet = 0; quiet < 3; quiet = ui().IsActivePopup() ? 0 : quiet + 0.5) {
            ASSERT_LT(gm().GameTime(), chainDeadline) << State()["popups"].dump();
            if (ui().IsActivePopup())
                Run("back");
            Play(0.5);
        }
    }

    bool videoSeen = false;
    double chainDeadline = 0;
};

float Sum(const std::vector<RewardItem>& items, ItemType type) {
    float sum = 0;
    for (const RewardItem& item : items)
        sum += item.type == type ? static_cast<float>(item.count) : 0;
    return sum;
}

void Opened(PopupGame& t, const char* button) {
    t.Begin();
    t.Settle();
    t.Run(std::string("tap ") + button);
}

// A popup closed by its close button: nothing is bought, paid or asked for.
void NothingTaken(PopupGame& t, const Before& before) {
    EXPECT_FLOAT_EQ(t.user().CurrentGold(), before.gold);
    EXPECT_FLOAT_EQ(t.user().CurrentDiamond(), before.diamond);
    EXPECT_EQ(t.user().NinjaHireLevel(), before.hireLevel);
}

// The offer as drawn, once: no video's tripling.
void PlainOfferTaken(PopupGame& t, const Before& before) {
    EXPECT_FLOAT_EQ(t.user().CurrentGold() - before.gold, Sum(before.offer, ItemType::Gold));
    EXPECT_FLOAT_EQ(t.user().CurrentDiamond() - before.diamond, Sum(before.offer, ItemType::Diamond));
}

const BackCase kCases[] = {
    {UIPopup::Enhance, [](PopupGame& t) { Opened(t, "enhanceButton"); }, NothingTaken},
    {UIPopup::OpenBox,
     [](PopupGame& t) {
         t.Begin();
         t.Settle();
         // The box the first stage's boss leaves, opened as a box earned in play: a video would triple it.
         const StageData& boss = DataManager::instance()->GetStageDatas(1)->back();
         const EnemyData* enemy = DataManager::instance()->GetEnemyData(boss.EnemyBossLevel, true);
         t.ui().SetPopup(UIPopup::OpenBox, {enemy ? enemy->AddBoxId : 0, 0, false});
     },
     PlainOfferTaken},
    {UIPopup::Relic, [](PopupGame& t) { Opened(t, "relicButton"); }, NothingTaken},
    // Nothing in the game opens these two; they close like any popup with a close button.
    {UIPopup::RelicSlotAdd,
     [](PopupGame& t) {
         t.Begin();
         t.Settle();
         t.ui().SetPopup(UIPopup::RelicSlotAdd);
     },
     NothingTaken},
    {UIPopup::RelicInfo,
     [](PopupGame& t) {
         t.Begin();
         t.Settle();
         t.ui().SetPopup(UIPopup::RelicInfo);
     },
     NothingTaken},
    {UIPopup::HireLevelUp, [](PopupGame& t) { Opened(t, "hireLevelUpButton"); }, NothingTaken},
    {UIPopup::NinjaMaxCountAdd, [](PopupGame& t) { Opened(t, "ninjaMaxCountAddButton"); }, NothingTaken},
    {UIPopup::NinjaTrash,
     [](PopupGame& t) {
         t.Begin();
         t.Settle();
         ASSERT_NO_FATAL_FAILURE(t.HireLevelOnes(1));
         t.Run("trash " + std::to_string(t.LevelOnes()[0]));
     },
     [](PopupGame& t, const Before&) {
         // The question is called off: the ninja stays, set down and let go by the finger.
         const nlohmann::json ninjas = t.State()["ninjas"];
         ASSERT_EQ(ninjas.size(), 1u);
         EXPECT_NE(ninjas[0]["state"], "Fly");
         EXPECT_EQ(InputManager::instance()->SelectedAI(), nullptr);
     }},
    {UIPopup::NinjaNew,
     [](PopupGame& t) {
         t.Begin();
         t.Settle();
         ASSERT_NO_FATAL_FAILURE(t.HireLevelOnes(2));
         const std::vector<int> ids = t.LevelOnes();
         t.Run("merge " + std::to_string(ids[0]) + " " + std::to_string(ids[1]));
     },
     [](PopupGame& t, const Before& before) {
         EXPECT_FLOAT_EQ(t.user().CurrentDiamond() - before.diamond,
                         static_cast<float>(DataManager::instance()->GetNinjaData(2)->GetReward));
     }},
    {UIPopup::SkillNew,
     [](PopupGame& t) {
         // Stage 2 is open: the stage entry announces the first skill, Rage.
         t.Begin();
         t.user().SetOpenStage(2);
         t.Begin();
         ASSERT_TRUE(t.TickUntil([&] { return t.Shown(UIPopup::SkillNew); }, 10));
     },
     [](PopupGame& t, const Before& before) {
         EXPECT_FLOAT_EQ(
             t.user().CurrentDiamond() - before.diamond,
             static_cast<float>(DataManager::instance()->GetSkillData(SkillType::Rage)->GetReward));
     }},
    {UIPopup::Offline,
     [](PopupGame& t) {
         t.Begin();
         t.Quit();
         t.StayAway(2 * 3600);
         t.Begin();
         ASSERT_TRUE(t.TickUntil([&] { return t.Shown(UIPopup::Offline); }, 5));
     },
     [](PopupGame& t, const Before& before) {
         PlainOfferTaken(t, before);
         EXPECT_EQ(t.user().GetOfflineTime(1), 0);
     },
     UIPopup::BossAlert},
    {UIPopup::BossKill,
     [](PopupGame& t) {
         // The first stage's boss wave, and its boss killed.
         t.Begin();
         t.user().SaveStageInfo(1, static_cast<int>(DataManager::instance()->GetStageDatas(1)->size()));
         t.Begin();
         ASSERT_TRUE(t.TickUntil([&] { return t.gm().TimeLimitLeft().has_value(); }, 30));
         ASSERT_TRUE(t.TickUntil([&] { return t.KillOneOnField(); }, 10));
         ASSERT_TRUE(t.TickUntil([&] { return t.Shown(UIPopup::BossKill); }, 5));
     },
     [](PopupGame& t, const Before&) { EXPECT_TRUE(t.user().BossBoxIds().empty()); }, UIPopup::OpenBox, 2},
    {UIPopup::FreeBox, [](PopupGame& t) { Opened(t, "FreeBox"); },
     [](PopupGame& t, const Before& before) {
         // No video was asked for: the free box is still due.
         NothingTaken(t, before);
         EXPECT_EQ(TimeManager::instance()->FreeBoxRemainTime(), 0);
     }},
    {UIPopup::World, [](PopupGame& t) { Opened(t, "World"); }, NothingTaken},
    {UIPopup::BossAlert,
     [](PopupGame& t) {
         t.Begin();
         ASSERT_TRUE(t.TickUntil([&] { return t.Shown(UIPopup::BossAlert); }, 5));
     },
     [](PopupGame& t, const Before&) {
         // The wave panel is drawn at once, the current wave playing.
         const HudClip* clip = t.game->world().hud().Find("stage/waveInfo/0")->animator().clip();
         EXPECT_EQ(clip ? clip->name : "", "Ani_Waveinfo_Minion_PlayingIdle_01");
     }},
    {UIPopup::Shop, [](PopupGame& t) { Opened(t, "Shop"); }, NothingTaken},
    {UIPopup::AutoMerge,
     [](PopupGame& t) {
         // The automatic merge is offered from stage 3, after the merge tutorial.
         t.Begin();
         t.user().SetOpenStage(3);
         t.user().SetPlayStage(3);
         t.user().SaveSkillNewLevel(static_cast<int>(SkillType::Meteor));
         t.user().SaveTutorial(TutorialType::NinjaMerge);
         t.Begin();
         t.Settle();
         t.Run("tap autoMergeBtn/AutoMerge");
     },
     [](PopupGame& t, const Before& before) {
         NothingTaken(t, before);
         EXPECT_FALSE(TimeManager::instance()->IsAutoMerge());
     },
     std::nullopt, 3},
    {UIPopup::Settings, [](PopupGame& t) { Opened(t, "settingsButton"); },
     [](PopupGame& t, const Before& before) {
         // Closed as it came: nothing paid, every setting as it was.
         NothingTaken(t, before);
         EXPECT_FALSE(t.game->world().store().HasKey("SettingMusicOn"));
     }},
};
static_assert(std::size(kCases) == kUIPopupCount, "one case per popup id");

class BackKeyTest : public PopupGame, public ::testing::WithParamInterface<BackCase> {};

TEST(BackKeyCases, OneRowPerPopupIdInIdOrder) {
    for (int i = 0; i < kUIPopupCount; ++i)
        EXPECT_EQ(kCases[i].id, static_cast<UIPopup>(i)) << "row " << i;
}

TEST_P(BackKeyTest, DismissesThePopupAsItsOwnControlWouldAndTheGameGoesOn) {
    const BackCase& c = GetParam();
    c.open(*this);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Shown(c.id)) << State()["popups"].dump();
    Before before{user().CurrentGold(), user().CurrentDiamond(), user().NinjaHireLevel(), {}};
    if (c.id == UIPopup::OpenBox)
        before.offer = As<Popup_OpenBox>(UIPopup::OpenBox).Items();
    if (c.id == UIPopup::Offline)
        before.offer = As<Popup_Offline>(UIPopup::Offline).Items();

    Run("back");
    EXPECT_FALSE(Shown(c.id));
    nlohmann::json expected = nlohmann::json::array();
    if (c.next)
        expected.push_back(UIPopupName(*c.next));
    EXPECT_EQ(State()["popups"], expected);
    c.check(*this, before);

    // The rest of the chain answered the same way, the game plays on: the stage entry ends, the waves
    // come, the hire button hires and a drag on the field merges.
    chainDeadline = gm().GameTime() + 60;
    ASSERT_NO_FATAL_FAILURE(BackThroughTheChain());
    EXPECT_EQ(user().PlayStage(), c.stageAfter);
    ASSERT_TRUE(TickUntil(
        [&] {
            bool standing = false;
            units().Enemies().ForEach([&](EnemyObject& enemy) { standing |= !enemy.Waiting(); });
            return standing;
        },
        20))
        << "no enemy came";
    ASSERT_NO_FATAL_FAILURE(HireLevelOnes(2));
    const std::vector<int> ids = LevelOnes();
    Run("merge " + std::to_string(ids[0]) + " " + std::to_string(ids[1]));
    const nlohmann::json after = State();
    bool merged = false;
    for (const auto& ninja : after["ninjas"])
        merged |= ninja["id"] == ids[1] && ninja["lv"] == 2;
    EXPECT_TRUE(merged) << after["ninjas"].dump();
    EXPECT_FALSE(videoSeen) << "the back key asks for no video";
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, BackKeyTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(UIPopupName(info.param.id)); });

TEST_F(PopupGame, OnAVideoTheKeyIsItsCloseButtonAndUntilItsResultTheOfferTakesNoOtherAnswer) {
    Begin();
    Settle();
    const StageData& boss = DataManager::instance()->GetStageDatas(1)->back();
    ui().SetPopup(UIPopup::OpenBox,
                  {DataManager::instance()->GetEnemyData(boss.EnemyBossLevel, true)->AddBoxId, 0, false});
    const float gold = user().CurrentGold();
    const LocalAdNetwork& ads = *game->world().scene().FindComponent<LocalAdNetwork>();
    Run("tap Popup_OpenBox/AdsGet");
    ASSERT_TRUE(TickUntil([&] { return ads.IsVideoShowing(); }, 5));
    // On screen, the key is the video's close button: it ends early and earns nothing.
    Run("back");
    EXPECT_FALSE(ads.IsVideoShowing());
    // Until the result is in, the box has its answer: the key does not take it a second way.
    ASSERT_TRUE(Shown(UIPopup::OpenBox)) << "the result comes a little after the video";
    Run("back");
    EXPECT_TRUE(Shown(UIPopup::OpenBox));
    ASSERT_TRUE(TickUntil([&] { return !Shown(UIPopup::OpenBox); }, 5));
    EXPECT_FLOAT_EQ(user().CurrentGold(), gold);
    EXPECT_FALSE(ui().IsActivePopup());
    EXPECT_FALSE(game->Back()) << "nothing left to dismiss";
}

// A notice that holds an offer, opened again while it shows: the offer on screen is paid as shown
// before the newer one takes its place.
struct RefillCase {
    UIPopup id;
    // Makes the game's next offer of this kind (a newer best level, a newer skill, another box) and opens it.
    void (*offer)(PopupGame&, int round);
    // What the shown offer is worth, in gold and diamonds together.
    float (*worth)(PopupGame&);
};

void PrintTo(const RefillCase& c, std::ostream* os) {
    *os << UIPopupName(c.id);
}

float BoxWorth(PopupGame& t) {
    const std::vector<RewardItem>& items = t.As<Popup_OpenBox>(UIPopup::OpenBox).Items();
    return Sum(items, ItemType::Gold) + Sum(items, ItemType::Diamond);
}

const RefillCase kRefills[] = {
    {UIPopup::OpenBox,
     [](PopupGame& t, int) {
         const StageData& boss = DataManager::instance()->GetStageDatas(1)->back();
         t.ui().SetPopup(
             UIPopup::OpenBox,
             {DataManager::instance()->GetEnemyData(boss.EnemyBossLevel, true)->AddBoxId, 0, false});
     },
     BoxWorth},
    {UIPopup::NinjaNew,
     [](PopupGame& t, int round) {
         t.user().SaveNinjaNewLevel(2 + round);
         t.ui().NewNinja();
     },
     [](PopupGame& t) {
         return static_cast<float>(
             DataManager::instance()->GetNinjaData(t.user().NinjaNewLevel())->GetReward);
     }},
    {UIPopup::SkillNew,
     [](PopupGame& t, int round) {
         t.user().SaveSkillNewLevel(1 + round);
         t.ui().NewSKill();
     },
     [](PopupGame& t) {
         const auto skill = static_cast<SkillType>(t.user().SkillNewLevel());
         return static_cast<float>(DataManager::instance()->GetSkillData(skill)->GetReward);
     }},
};

class RefillTest : public PopupGame, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillTest, TheShownOfferIsPaidOnceBeforeTheNewerOneTakesItsPlace) {
    const RefillCase& c = GetParam();
    Begin();
    Settle();
    const auto total = [&] { return user().CurrentGold() + user().CurrentDiamond(); };
    const float start = total();
    c.offer(*this, 0);
    ASSERT_TRUE(Shown(c.id));
    const float first = c.worth(*this);
    ASSERT_GT(first, 0);
    c.offer(*this, 1);
    ASSERT_TRUE(Shown(c.id));
    EXPECT_FLOAT_EQ(total() - start, first);
    const float second = c.worth(*this);
    Run("back");
    EXPECT_FALSE(Shown(c.id));
    EXPECT_FLOAT_EQ(total() - start, first + second);
}

INSTANTIATE_TEST_SUITE_P(Notices, RefillTest, ::testing::ValuesIn(kRefills),
                         [](const auto& info) { return std::string(UIPopupName(info.param.id)); });

// The frames, counted from the boss alert's first, at which the first wave was announced and its first
// enemy came.
struct Timeline {
    int announced = -1;
    int firstEnemy = -1;
    bool closedByBack = false;
};

class BossAlertBackTest : public StageFixture {
  protected:
    // A first start up to its boss alert, played frame by frame with the back key at frame `backAt`
    // (never when negative).
    Timeline Play(int backAt) {
        Timeline seen;
        WipeSave();
        Start();
        if (!TickUntil([&] { return Shown(UIPopup::BossAlert); }, 5))
            return seen;
        const Widget& banner = *game->world().hud().Find("waveBanner");
        for (int frame = 0; frame < 15 * 60 && seen.firstEnemy < 0; ++frame) {
            if (frame == backAt)
                seen.closedByBack = game->Back() && !Shown(UIPopup::BossAlert);
            if (seen.announced < 0 && banner.activeSelf())
                seen.announced = frame;
            if (units().Enemies().Count() > 0)
                seen.firstEnemy = frame;
            game->Tick(kStep);
        }
        return seen;
    }
};

TEST_F(BossAlertBackTest, TheKeyStartsTheWavesAtOnceDuringTheIntroAndNeverASecondTime) {
    const Timeline alone = Play(-1);
    ASSERT_GT(alone.announced, 0) << "the intro plays first";
    ASSERT_GT(alone.firstEnemy, alone.announced);

    // During the intro the waves start with the key, and the wave's own wait follows from there.
    const int early = alone.announced / 2;
    const Timeline cut = Play(early);
    EXPECT_TRUE(cut.closedByBack);
    EXPECT_EQ(cut.announced, early);
    EXPECT_EQ(cut.firstEnemy - cut.announced, alone.firstEnemy - alone.announced);

    // Once the intro has started them, the key closes the alert and the waves run on undisturbed.
    const Timeline late = Play(alone.announced + 3);
    EXPECT_TRUE(late.closedByBack);
    EXPECT_EQ(late.announced, alone.announced);
    EXPECT_EQ(late.firstEnemy, alone.firstEnemy);
}

}  // namespace
}  // namespace kunai::testing_support
