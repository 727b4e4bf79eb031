/*
 * Drives the HUD's text manager through a started game and reads the resulting strings and
 * visibility back from the widgets. The fixture tests call StartHud, change state such as the
 * wallet, the hire level or the unit count, ask for a redraw or let a frame pass, and then
 * compare. The language tests also replace the language table, so they must reload it and run
 * InitGame again before any lookup.
 */
#include "game/hud/ui_text_manager.h"

#include <fstream>

#include "game/core/function.h"
#include "game/core/number_format.h"
#include "game/hud/language_text.h"
#include "hud/hud_fixture.h"

namespace kunai::testing_support {
namespace {

class UITextManagerTest : public HudFixture {
  protected:
    UITextManager& texts() { return *UITextManager::instance(); }
    const std::string& TextOf(const char* path) { return Text_(path).text; }
    // The hire-level upgrade rows, levels 2 and 3 (price type 1, price 1).
    void SeedUpgrades() { upgradeRows = {"1,2,0,1", "1,3,0,1"}; }
};

TEST(ThousandsTextTest, GroupsAndRoundsHalfAwayFromZero) {
    struct Case {
        double value;
        const char* text;
    };
    // The -1234.5 case tells the rounding rules apart: half to even would give -1,234, half away
    // from zero gives -1,235. The two 20-digit values are the largest double below 2^64 and 2^64
    // itself, so the second no longer fits an unsigned 64-bit integer. The last shows the exact
    // value of the double nearest to 1e25, which is why its lower digits are not zeros.
    for (const Case& c :
         {Case{0, "0"}, Case{999.4, "999"}, Case{999.5, "1,000"}, Case{1234567.8, "1,234,568"},
          Case{-1234.5, "-1,235"}, Case{1e15, "1,000,000,000,000,000"},
          Case{18446744073709549568.0, "18,446,744,073,709,549,568"},
          Case{18446744073709551616.0, "18,446,744,073,709,551,616"},
          Case{1e25, "10,000,000,000,000,000,905,969,664"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ThousandsText(c.value), c.text);
    }
}

TEST_F(UITextManagerTest, APaymentRedrawsItsCounterOnlyWhenAskedTo) {
    StartHud();
    UserDataManager& user = *UserDataManager::instance();
    // Adding the difference sets an exact balance whatever the save started with.
    user.AddGold(5000 - user.CurrentGold());
    user.AddDiamond(500 - user.CurrentDiamond());
    texts().RefreshAll();
    user.UseGold(1000, false);
    user.UseDiamond(100, false);
    Tick();
    EXPECT_EQ(TextOf("goldBaseText"), "5,000");
    EXPECT_EQ(TextOf("diamondBaseText"), "500");
    // The wallet went from 5,000 to 4,000 without a redraw, so this payment must bring the counter
    // straight to 3,000; a text of 4,000 would mean that the first one was never deducted.
    user.UseGold(1000, true);
    user.UseDiamond(100, true);
    Tick();
    EXPECT_EQ(TextOf("goldBaseText"), "3,000");
    EXPECT_EQ(TextOf("diamondBaseText"), "300");
}

TEST_F(UITextManagerTest, CountersShowTheShortAndTheFullAmount) {
    StartHud();
    UserDataManager::instance()->AddGold(1234567.8f - UserDataManager::instance()->CurrentGold());
    UserDataManager::instance()->AddDiamond(12345);
    texts().RefreshAll();
    EXPECT_EQ(TextOf("goldBaseText"), "1,234,568");
    EXPECT_EQ(TextOf("goldText"), Function::ConvertQuantity(UserDataManager::instance()->CurrentGold()));
    EXPECT_EQ(TextOf("goldText"), "1.23b");
    EXPECT_EQ(TextOf("diamondBaseText"), "12,345");
    // The suffix a stands for thousands and b for millions; 12,345 is 12.345 thousand and shows as
    // 12.34a, without rounding up.
    EXPECT_EQ(TextOf("diamondText"), "12.34a");
    // An arriving icon only redraws from the wallet; its amount is not added twice.
    texts().AddGold(500);
    EXPECT_EQ(TextOf("goldBaseText"), "1,234,568");
}

TEST_F(UITextManagerTest, WaveStageAndCountTexts) {
    StartHud();
    struct Case {
        int waveNo;
        bool boss;
        const char* text;
    };
    // The boss flag wins over the number, and wave 0 without a boss gives the bare word instead of
    // a 0.
    for (const Case& c :
         {Case{0, false, "Wave"}, Case{3, false, "3"}, Case{4, true, "Boss"}, Case{0, true, "Boss"}}) {
        texts().SetWaveText(c.waveNo, c.boss);
        EXPECT_EQ(TextOf("waveNoText"), c.text) << c.waveNo << " " << c.boss;
    }
    texts().SetStageText(12);
    EXPECT_EQ(TextOf("stageNoText"), "12");
    texts().SetWaveEnemyCount(3, 10);
    EXPECT_EQ(TextOf("waveEnemyCountText"), "3/10");
    // Zero goes first so that the later amount has to bring the hidden widget back.
    texts().SetOfflineGoldText(0);
    EXPECT_FALSE(Widget_("offlineGetGold").activeSelf());
    texts().SetOfflineGoldText(1500);
    EXPECT_TRUE(Widget_("offlineGetGold").activeSelf());
    EXPECT_EQ(TextOf("offlineGetGoldText"), "1.5a");
}

TEST_F(UITextManagerTest, NinjaCountSwitchesToTheFullLookAtTheLimit) {
    generic["PlayerUnitMaxCount"] = "12";
    StartHud();
    // Eleven of twelve is one short of the limit, so the plain counter shows; the ninja added
    // below reaches it and swaps the two widgets.
    for (int i = 0; i < 11; ++i)
        Ninja(1, {0, 0, 0});
    Tick();
    EXPECT_TRUE(Widget_("ninjaCountText").activeSelf());
    EXPECT_FALSE(Widget_("ninjaMaxCountText").activeSelf());
    Ninja(1, {0, 0, 0});
    Tick();
    EXPECT_EQ(TextOf("ninjaMaxCountText"), " 12/12");
    EXPECT_TRUE(Widget_("ninjaMaxCountText").activeSelf());
    EXPECT_FALSE(Widget_("ninjaCountText").activeSelf());
}

TEST_F(UITextManagerTest, HireInfoShowsCostLevelAndTheNextLevelUntilMax) {
    SeedUpgrades();
    StartHud();
    UserDataManager& user = *UserDataManager::instance();
    texts().SetHireInfoText();
    EXPECT_EQ(TextOf("hireCostText"), "100");
    EXPECT_EQ(TextOf("hireLevelText"), "1");
    EXPECT_EQ(TextOf("nextHireLevelText"), "2");
    EXPECT_EQ(TextOf("nextHireCostText"), "1");
    user.SaveHireLevel(3);
    texts().SetHireInfoText();
    // Level 3 has a row, level 4 none: two rows are fewer than 4.
    EXPECT_EQ(TextOf("hireCostText"), "100");
    EXPECT_EQ(TextOf("nextHireCostText"), "Max");
    EXPECT_EQ(TextOf("nextHireLevelText"), "4");
    EXPECT_TRUE(Widget_("bgUnavailableNext").activeSelf());
    // Level 9 lies well past the seeded rows; the text then shows a cost of 0 instead of keeping
    // the earlier 100.
    user.SaveHireLevel(9);
    texts().SetHireInfoText();
    EXPECT_EQ(TextOf("hireCostText"), "0");
}

TEST_F(UITextManagerTest, BannersHideThemselvesAfterPlaying) {
    StartHud();
    texts().Initialize();
    EXPECT_FALSE(Widget_("waveBanner").activeSelf());
    texts().WaveText("Wave Start!");
    EXPECT_TRUE(Widget_("waveBanner").activeSelf());
    EXPECT_EQ(TextOf("waveText"), "Wave Start!");
    // The banner has to hide on its own within 2.1 simulated seconds, with no further call to the
    // manager.
    RunFor(2.1f);
    EXPECT_FALSE(Widget_("waveBanner").activeSelf());
}

TEST_F(UITextManagerTest, LookedUpTextsFollowTheDeviceLanguage) {
    // French has no column in the table and falls back to English.
    for (const auto& [language, expected] :
         {std::pair{"ko", "웨이브 시작!"}, std::pair{"en", "Wave Start!"}, std::pair{"fr", "Wave Start!"}}) {
        SCOPED_TRACE(language);
        StartHud();
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before Load reads it. InitGame comes last, once both the table and the device
        // language are set.
        std::ofstream(assets->dir / "Table/Table_Language.csv", std::ios::binary)
            << "\xEF\xBB\xBFID,KOR,ENG,KOR_Font,ENG_Font\n48,웨이브 시작!,Wave Start!,64,64\n";
        data().Load([] {});
        static_cast<ManualDevice&>(world->device()).SetLanguage(language);
        GameManager::instance()->InitGame();
        EXPECT_EQ(LanguageText(48).value_or(""), expected);
        EXPECT_FALSE(LanguageText(47).has_value());
    }
}

// The wave panel says what its numbers are in the display language; a stage label without a place
// for the number takes it after it.
TEST_F(UITextManagerTest, WavePanelTitlesComeFromTheLanguageTable) {
    struct Case {
        const char* language;
        const char* stageLabel;
        const char* stage;
        const char* wave;
        const char* boss;
        const char* beforeWaves;
    };
    const Case cases[] = {
        {"en", "Stage {0}", "Stage 12", "Wave 3", "Boss", "Wave"},
        {"ko", "스테이지 {0}", "스테이지 12", "웨이브 3", "보스", "웨이브"},
        {"en", "Stage", "Stage 12", "Wave 3", "Boss", "Wave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.stageLabel);
        StartHud();
        const bool korean = std::string(c.language) == "ko";
        // The column of the other language gets x as its stage label, so a lookup in the wrong
        // column fails the test instead of passing by chance.
        std::ofstream(assets->dir / "Table/Table_Language.csv", std::ios::binary)
            << "\xEF\xBB\xBFID,KOR,ENG,KOR_Font,ENG_Font\n"
            << "1010," << (korean ? c.stageLabel : "x") << "," << (korean ? "x" : c.stageLabel) << ",30,30\n"
            << "1011,웨이브,Wave,30,30\n1012,보스,Boss,30,30\n";
        data().Load([] {});
        static_cast<ManualDevice&>(world->device()).SetLanguage(c.language);
        GameManager::instance()->InitGame();
        texts().SetStageText(12);
        EXPECT_EQ(TextOf("stageNoText"), c.stage);
        texts().SetWaveText(3, false);
        EXPECT_EQ(TextOf("waveNoText"), c.wave);
        texts().SetWaveText(3, true);
        EXPECT_EQ(TextOf("waveNoText"), c.boss);
        texts().SetWaveText(0, false);
        EXPECT_EQ(TextOf("waveNoText"), c.beforeWaves);
    }
}

}  // namespace
}  // namespace kunai::testing_support
