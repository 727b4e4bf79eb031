#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/save/game_settings.h"
#include "platform/engine/event_queue.h"

namespace kunai {

class World;

// The game's sound: hears the rules' and the HUD's events, names the cue each one plays and sends it
// to the world's audio output, with the music loop of the moment at the settings' loudness. A cue
// named many times in one frame plays once.
class SoundManager {
  public:
    // The music loops and the highest merge cue (merges above it use it).
    static constexpr const char* kCalmMusic = "music_calm";
    static constexpr const char* kBossMusic = "music_boss";
    static constexpr int kMergeCues = 12;
    // The countdown ticks over the boss's last seconds.
    static constexpr int kCountdownSeconds = 5;

    explicit SoundManager(World& world);

    // Takes the settings as the store holds them now.
    void ApplySettings();
    const GameSettings& settings() const { return m_settings; }

    // The cue of a merge into `level`: its pitch rises with the level.
    static std::string MergeCue(int level);

  private:
    void Listen();
    void Cue(const std::string& cue);
    void Music(const char* track);
    // The cue an effect's definition names, read once per look.
    const std::string& EffectCue(const std::string& look);

    World& m_world;
    GameSettings m_settings;
    std::vector<EventQueue::Subscription> m_subscriptions;
    std::uint64_t m_frame = 0;
    std::set<std::string> m_playedThisFrame;
    std::map<std::string, std::string> m_effectCues;
};

}  // namespace kunai
