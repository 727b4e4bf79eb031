#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/console_driver.h"
#include "app/headless/console.h"
#include "app/sdl/mixer_audio.h"
#include "game/core/game_manager.h"
#include "game/core/play_events.h"
#include "game/save/game_settings.h"
#include "game/sound/sound_manager.h"
#include "stageplay/stage_fixture.h"
#include "support/log_capture.h"

namespace kunai::testing_support {
namespace {

using namespace std::chrono_literals;

// A sample louder than this is sound; the mixer's silence is exactly 0.
constexpr int kAudible = 64;
constexpr std::uint64_t kFrameSamples = MixerAudio::kRate / 60;

// Lets one cue through to the mixer, so that what the output holds is that cue's alone.
class OnlyCue final : public AudioOutput {
  public:
    OnlyCue(std::unique_ptr<AudioOutput> out, std::string cue)
        : m_out(std::move(out)), m_cue(std::move(cue)) {}
    void Play(std::string_view cue) override {
        if (cue == m_cue)
            m_out->Play(cue);
    }
    void PlayMusic(std::string_view track) override { m_out->PlayMusic(track); }
    void SetEffectsVolume(float volume) override { m_out->SetEffectsVolume(volume); }
    void SetMusicVolume(float volume) override { m_out->SetMusicVolume(volume); }
    void SetBackground(bool background) override { m_out->SetBackground(background); }

  private:
    std::unique_ptr<AudioOutput> m_out;
    std::string m_cue;
};

// The whole game with its sounds going to SDL's disk audio driver, which writes the mixed output to a
// file at the pace of a real device.
class SoundOutputTest : public StageFixture, public ConsoleDriver {
  public:
    using ConsoleDriver::Run;  // not the test's own Run
    using StageFixture::gm;
    using StageFixture::KillOneOnField;
    using StageFixture::Start;
    using StageFixture::TickUntil;
    using StageFixture::units;
    using StageFixture::user;

  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        audio = [this]() -> std::unique_ptr<AudioOutput> {
            std::string error;
            std::unique_ptr<MixerAudio> opened = MixerAudio::Open(assets.path() / "Sound", error);
            EXPECT_TRUE(opened) << error;
            mixer = opened.get();
            if (!opened)
                return std::make_unique<SilentAudio>();
            if (onlyCue.empty())
                return opened;
            return std::make_unique<OnlyCue>(std::move(opened), onlyCue);
        };
    }
    void TearDown() override {
        Quit();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Starts the game with these settings saved, the console on it.
    void Begin(GameSettings settings) {
        Start();
        settings.Write(game->world().store());
        game->world().events().Post(SoundSettingsChanged{});
        game->Tick(kStep);
        console = std::make_unique<Console>(*game, out);
    }

    // The output's samples from `from` on, `count` of them, once the driver has written them.
    std::vector<std::int16_t> Output(std::uint64_t from, std::uint64_t count) {
        // The driver writes through a buffered file: wait until the samples are surely on disk.
        const std::uint64_t bytes = (from + count) * 2 + 8192;
        for (int wait = 0; wait < 400 && FileBytes() < bytes; ++wait)
            std::this_thread::sleep_for(5ms);
        std::ifstream in(output, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from * 2));
        std::vector<std::int16_t> samples(count);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(count * 2));
        samples.resize(static_cast<std::size_t>(in.gcount() / 2));
        return samples;
    }
    std::uint64_t FileBytes() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(output, error);
        return error ? 0 : size;
    }
    // How many samples after `from` the output first sounds, within `count`; none when it stays silent.
    std::optional<std::uint64_t> FirstSound(std::uint64_t from, std::uint64_t count) {
        const std::vector<std::int16_t> samples = Output(from, count);
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (std::abs(samples[i]) > kAudible)
                return i;
        return std::nullopt;
    }
    // Ticks frame by frame until `cue` sounds; false when it does not within `seconds`.
    bool TickUntilSounding(const std::string& cue, double seconds) {
        return TickUntil([&] { return mixer->VoicesOf(cue) > 0; }, seconds);
    }
    void WaitForQuiet() {
        for (int wait = 0; wait < 300 && mixer->EffectVoices() > 0; ++wait)
            std::this_thread::sleep_for(10ms);
    }

    TempDir scratch{"sound-output"};
    std::filesystem::path output = scratch / "output.raw";
    std::string onlyCue;
    MixerAudio* mixer = nullptr;
};

GameSettings Quiet() {
    GameSettings settings;
    settings.musicOn = false;
    return settings;
}

struct CueCase {
    const char* name;
    std::string cue;
    // Brings the game to just before the event; the event then comes within a few seconds of play.
    void (*prepare)(SoundOutputTest&);
};

class CueLatencyTest : public SoundOutputTest, public ::testing::WithParamInterface<CueCase> {};

void PrintTo(const CueCase& c, std::ostream* os) {
    *os << c.name;
}

const CueCase kCueCases[] = {
    {"ButtonTap", "button_tap",
     [](SoundOutputTest& test) {
         test.Run("wait 6");
         test.Run("tap settingsButton");
     }},
    {"Merge", SoundManager::MergeCue(2),
     [](SoundOutputTest& test) {
         test.Run("wait 6");
         std::vector<AI*> ones;
         for (int tap = 0; tap < 200 && ones.size() < 2; ++tap) {
             test.Run("tap hireButton");
             test.Run("frames 3");
             ones.clear();
             test.units().Ninjas().ForEach([&](NinjaObject& ninja) {
                 if (ninja.LV() == 1 && !ninja.Die())
                     ones.push_back(&ninja);
             });
         }
         ASSERT_GE(ones.size(), 2u);
         ASSERT_TRUE(test.gm().NinjaMerge(ones[0], ones[1]));
     }},
    {"BossDown", "boss_down",
     [](SoundOutputTest& test) {
         test.user().SaveStageInfo(1, static_cast<int>(DataManager::instance()->GetStageDatas(1)->size()));
         test.Start();
         ASSERT_TRUE(test.TickUntil([&] { return test.gm().TimeLimitLeft().has_value(); }, 30));
         ASSERT_TRUE(test.TickUntil([&] { return test.KillOneOnField(); }, 10));
     }},
};

// The sound of an event is in the output of the frame that heard it: its first samples are mixed
// within one frame's time of the moment it was played, on an output that was silent before.
TEST_P(CueLatencyTest, TheCueSoundsWithinOneFrameOfItsEvent) {
    const CueCase& c = GetParam();
    onlyCue = c.cue;
    ASSERT_NO_FATAL_FAILURE(Begin(Quiet()));
    ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
    ASSERT_TRUE(TickUntilSounding(c.cue, 20)) << c.cue << " never played";
    const std::uint64_t playedAt = mixer->lastPlayAt();
    const std::optional<std::uint64_t> delay = FirstSound(playedAt, MixerAudio::kRate);
    ASSERT_TRUE(delay.has_value()) << c.cue << " left the output silent";
    EXPECT_LE(*delay, kFrameSamples) << c.cue << " started " << *delay << " samples after its frame";
    std::cout << "[ latency  ] " << c.cue << ": " << *delay << " samples ("
              << *delay * 1000.0 / MixerAudio::kRate << " ms) after the frame that played it\n";
}

INSTANTIATE_TEST_SUITE_P(Cues, CueLatencyTest, ::testing::ValuesIn(kCueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundOutputTest, MutedEffectsAreSilentWhileTheMusicPlaysOn) {
    GameSettings settings;
    settings.effectsOn = false;
    ASSERT_NO_FATAL_FAILURE(Begin(settings));
    Run("wait 6");
    Run("tap settingsButton");
    Run("frames 2");
    for (int hit = 0; hit < 5; ++hit)
        game->world().events().Post(HitLanded{"melee"});
    Run("frames 2");
    EXPECT_EQ(mixer->EffectVoices(), 0);
    EXPECT_EQ(mixer->music(), SoundManager::kCalmMusic);
    EXPECT_TRUE(FirstSound(mixer->samplesMixed(), MixerAudio::kRate / 2).has_value())
        << "the music is silent";
}

// Leaving a stage during its boss wave (through the map) ends the boss's music with it.
TEST_F(SoundOutputTest, LeavingAStageInItsBossWaveBringsTheCalmMusicBack) {
    ASSERT_NO_FATAL_FAILURE(Begin(Quiet()));
    Run("wait 6");
    game->world().events().Post(BossEntered{});
    Run("frames 2");
    ASSERT_EQ(mixer->music(), SoundManager::kBossMusic);
    GameManager::instance()->StartStageMove(1);
    Run("frames 2");
    EXPECT_EQ(mixer->music(), SoundManager::kCalmMusic);
}

TEST_F(SoundOutputTest, ThirtyIdenticalHitsInOneFrameSoundAsOneVoice) {
    ASSERT_NO_FATAL_FAILURE(Begin(Quiet()));
    Run("wait 6");
    WaitForQuiet();
    for (int hit = 0; hit < 30; ++hit)
        game->world().events().Post(HitLanded{"melee"});
    game->Tick(kStep);
    EXPECT_EQ(mixer->VoicesOf("hit_melee"), 1);
    // Played again and again, one cue never takes more than a handful of voices.
    for (int play = 0; play < 30; ++play)
        mixer->Play("hit_melee");
    EXPECT_EQ(mixer->VoicesOf("hit_melee"), MixerAudio::kVoicesPerCue);
}

TEST_F(SoundOutputTest, TheBackgroundIsSilentAndTheSoundComesBackOnReturn) {
    ASSERT_NO_FATAL_FAILURE(Begin(GameSettings{}));
    Run("wait 6");
    ASSERT_TRUE(FirstSound(mixer->samplesMixed(), MixerAudio::kRate / 2).has_value())
        << "no music to begin with";
    game->SetPaused(true);
    // The buffer being mixed as the app left may still sound; everything after it is silence.
    const std::uint64_t away = mixer->samplesMixed() + 2 * MixerAudio::kBufferSamples;
    EXPECT_FALSE(FirstSound(away, MixerAudio::kRate / 4).has_value()) << "sound in the background";
    game->SetPaused(false);
    EXPECT_TRUE(FirstSound(mixer->samplesMixed(), MixerAudio::kRate / 2).has_value())
        << "silent after return";
}

// A machine without an audio device plays the game silently, saying so once.
TEST(NoAudioDevice, TheGamePlaysSilentlyAfterOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    options.audio = OpenAudioOrSilence(options.assetDir / "Sound");
    EXPECT_NE(dynamic_cast<SilentAudio*>(options.audio.get()), nullptr);
    Game game(std::move(options));
    for (int frame = 0; frame < 300; ++frame)
        game.Tick(1.0f / 60);
    unsetenv("SDL_AUDIODRIVER");
    int soundLines = 0;
    for (const std::string& line : log.lines)
        soundLines += line.find("audio") != std::string::npos || line.find("sound") != std::string::npos;
    EXPECT_EQ(soundLines, 1);
    EXPECT_TRUE(log.Contains("no audio device"));
    EXPECT_EQ(game.Snapshot().loadPhase, LoadPhase::Running);
}

}  // namespace
}  // namespace kunai::testing_support
