/*
 * Ties the committed sounds to the generator that makes them and to the cues the game asks for.
 * One test runs the generator into a temporary folder and compares the two folders both ways. The
 * other reads each cue's WAV header and samples directly, checking format, length and loudness,
 * then the size of the whole set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "game/sound/sound_manager.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kunai::testing_support {
namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(KUNAI_SOURCE_DIR) / "assets" / "Sound";

// The committed sounds are exactly what the generator makes, and nothing else lies beside them.
TEST(GeneratedSounds, CommittedSoundsMatchTheGenerator) {
    TempDir out("soundgen");
    ASSERT_EQ(std::system((std::string(KUNAI_SOUNDGEN) + " " + out.path().string() + " > /dev/null").c_str()),
              0);
    // Names gathered in the first pass serve the second: the first finds files whose bytes differ,
    // the second finds committed files the generator no longer makes.
    std::set<std::string> made;
    for (const auto& entry : fs::directory_iterator(out / "Sound")) {
        made.insert(entry.path().filename().string());
        EXPECT_EQ(FileBytes(entry.path()), FileBytes(kSounds / entry.path().filename()))
            << entry.path().filename() << " differs from the generator's";
    }
    for (const auto& entry : fs::directory_iterator(kSounds))
        EXPECT_TRUE(made.contains(entry.path().filename().string())) << entry.path() << " is stale";
}

// Every cue the game names has its sound: mono 16-bit PCM at the mixer's rate, not silent, the music
// loops a few seconds long and the effects short.
TEST(GeneratedSounds, EveryCueTheGameNamesHasAShortMonoSound) {
    std::vector<std::string> cues = {"button_tap",
                                     "popup_open",
                                     "hire",
                                     "pick_up",
                                     "drop_refused",
                                     "discard",
                                     "hit_melee",
                                     "hit_ranged",
                                     "hit_magic",
                                     "enemy_down",
                                     "boss_entrance",
                                     "countdown",
                                     "boss_escape",
                                     "boss_down",
                                     "coins",
                                     "diamonds",
                                     "box_open",
                                     "relic_level",
                                     "skill_rage",
                                     "skill_haste",
                                     "skill_meteor",
                                     "meteor_impact",
                                     SoundManager::kCalmMusic,
                                     SoundManager::kBossMusic};
    // Merge levels start at 1 and the last one is included.
    for (int level = 1; level <= SoundManager::kMergeCues; ++level)
        cues.push_back(SoundManager::MergeCue(level));
    std::uintmax_t total = 0;
    for (const std::string& cue : cues) {
        const std::string wav = FileBytes(kSounds / (cue + ".wav"));
        // A plain PCM WAV header takes 44 bytes. Stopping here on a shorter file keeps the fixed
        // offsets below within the string.
        ASSERT_GT(wav.size(), 44u) << cue;
        total += wav.size();
        // WAV numbers are little-endian. The casts to unsigned char keep bytes above 127 from
        // turning negative: 0x22 followed by 0x56 gives 0x5622, which is 22050.
        const auto u16 = [&](std::size_t at) {
            return static_cast<unsigned char>(wav[at]) | static_cast<unsigned char>(wav[at + 1]) << 8;
        };
        EXPECT_EQ(u16(22), 1) << cue << ": channels";
        EXPECT_EQ(u16(24) | u16(26) << 16, 22050) << cue << ": rate";
        EXPECT_EQ(u16(34), 16) << cue << ": bits";
        // Two bytes per mono sample, so 66,150 bytes after the header last 1.5 seconds, the
        // longest an effect may be.
        const double seconds = static_cast<double>(wav.size() - 44) / 2 / 22050;
        const bool music = cue.starts_with("music_");
        EXPECT_TRUE(music ? seconds >= 4 && seconds <= 12 : seconds <= 1.5) << cue << ": " << seconds << " s";
        int loudest = 0;
        // The cast to int16_t restores the sign, so 0xFFFF counts as -1 and not 65535. Widening to
        // int before abs lets -32768 become 32768.
        for (std::size_t at = 44; at + 1 < wav.size(); at += 2)
            loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<std::int16_t>(u16(at)))));
        // The peak must pass roughly a quarter of full scale, 32768, so a faint sound fails as
        // well as an empty one.
        EXPECT_GT(loudest, 8000) << cue << " is silent";
    }
    // The limit is 3 MiB for all the listed cues together, headers included.
    EXPECT_LT(total, 3u * 1024 * 1024);
}

}  // namespace
}  // namespace kunai::testing_support
