#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/console_driver.h"
#include "app/headless/console.h"
#include "game/save/game_settings.h"
#include "platform/engine/hud/hud.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// What the game asked of its audio output, last value of each.
struct Heard {
    float music = -1;
    float effects = -1;
    std::string track;
};

class RecordingAudio final : public AudioOutput {
  public:
    explicit RecordingAudio(Heard& heard) : m_heard(heard) {}
    void Play(std::string_view) override {}
    void PlayMusic(std::string_view track) override { m_heard.track = track; }
    void SetEffectsVolume(float volume) override { m_heard.effects = volume; }
    void SetMusicVolume(float volume) override { m_heard.music = volume; }
    void SetBackground(bool) override {}

  private:
    Heard& m_heard;
};

// The game on a save folder, driven through the console as a player taps.
class SettingsTest : public StageFixture, public ConsoleDriver {
  protected:
    using ConsoleDriver::Run;  // not the test's own Run
    void SetUp() override {
        audio = [this] { return std::make_unique<RecordingAudio>(heard); };
    }
    void Begin() {
        console.reset();
        Start();
        console = std::make_unique<Console>(*game, out);
        Run("wait 6");
    }
    void Tap(const std::string& path) { Run("tap " + path); }
    void End() {
        console.reset();
        Quit();
    }
    Heard heard;
};

TEST_F(SettingsTest, DefaultsAreBothSoundsOnAndTheDevicesLanguage) {
    language = "ko";
    Begin();
    EXPECT_EQ(heard.music, GameSettings{}.MusicLevel());
    EXPECT_GT(heard.effects, 0);
    EXPECT_EQ(heard.track, "music_calm");
    EXPECT_EQ(gm().languageType(), LanguageType::Ko);
    Tap("settingsButton");
    EXPECT_EQ(State()["texts"]["Popup_Settings/frame/music/toggle/label"], "켜짐");
}

TEST_F(SettingsTest, TheSettingsSurviveARestart) {
    Begin();
    Tap("settingsButton");
    Tap("Popup_Settings/music/toggle");
    Tap("Popup_Settings/effects/quieter");
    Tap("Popup_Settings/effects/quieter");
    Tap("Popup_Settings/language/korean");
    // Heard at once, before the restart.
    Run("frames 1");
    EXPECT_EQ(heard.music, 0);
    EXPECT_FLOAT_EQ(heard.effects, 0.6f);

    End();
    heard = {};
    Begin();
    const GameSettings read = GameSettings::Read(game->world().store());
    EXPECT_FALSE(read.musicOn);
    EXPECT_TRUE(read.effectsOn);
    EXPECT_EQ(read.effectsVolume, 60);
    EXPECT_EQ(read.language, LanguageChoice::Korean);
    // Taken at the start: the output's levels and the texts' language.
    EXPECT_EQ(heard.music, 0);
    EXPECT_FLOAT_EQ(heard.effects, 0.6f);
    EXPECT_EQ(gm().languageType(), LanguageType::Ko);
    Tap("settingsButton");
    const nlohmann::json texts = State()["texts"];
    EXPECT_EQ(texts["Popup_Settings/frame/music/toggle/label"], "꺼짐");
    EXPECT_EQ(texts["Popup_Settings/frame/effects/volumeText"], "60");
}

TEST_F(SettingsTest, AnOutOfRangeSettingIsSetAsideAndTheDefaultTaken) {
    Begin();
    game->world().store().SetInt("SettingMusicVolume", 250);
    game->world().store().SetString("SettingLanguage", "Korean");
    const GameSettings read = GameSettings::Read(game->world().store());
    EXPECT_EQ(read.musicVolume, GameSettings{}.musicVolume);
    EXPECT_EQ(read.language, LanguageChoice::Device);
}

// Every text on screen, by its widget's name and place in the tree; hidden ones are filled again when
// they next show.
void ShownTexts(Widget& widget, const std::string& path, std::map<std::string, std::string>& texts) {
    for (std::size_t i = 0; i < widget.childCount(); ++i) {
        Widget& child = widget.child(i);
        if (!child.activeSelf())
            continue;
        const std::string childPath = path + "/" + std::to_string(i) + ":" + child.name();
        if (const auto* text = dynamic_cast<const Text*>(&child))
            texts[childPath] = text->text;
        ShownTexts(child, childPath, texts);
    }
}

// The texts of one game switched to Korean in its settings are those of a game that started in
// Korean and opened the same settings: every text on screen changes in the tap that chose it.
TEST_F(SettingsTest, ChoosingALanguageChangesEveryHudTextAtOnce) {
    Begin();
    Tap("settingsButton");
    Tap("Popup_Settings/language/korean");
    std::map<std::string, std::string> switched;
    ShownTexts(game->world().hud().canvas(), "", switched);
    End();
    WipeSave();

    language = "ko";
    Begin();
    Tap("settingsButton");
    std::map<std::string, std::string> started;
    ShownTexts(game->world().hud().canvas(), "", started);
    ASSERT_GT(started.size(), 30u);
    EXPECT_EQ(switched, started);
}

}  // namespace
}  // namespace kunai::testing_support
