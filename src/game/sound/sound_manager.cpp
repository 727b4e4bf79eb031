/*
 * Turns game events into sound. Listen subscribes one handler per event type; most handlers name a
 * cue and pass it to Cue, which drops empty names and repeats within a frame before the audio
 * output plays it. Boss events also switch the music track, and a settings event sends the volumes
 * out again. Effects take a longer way, since their cue name comes from a definition that
 * EffectCue loads and caches.
 */
#include "game/sound/sound_manager.h"

#include <algorithm>

#include "game/core/game_events.h"
#include "game/core/play_events.h"
#include "platform/engine/effect_look.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/visual_effect.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

std::string SkillCue(SkillType skill) {
    switch (skill) {
        case SkillType::Rage:
            return "skill_rage";
        case SkillType::Acc:
            return "skill_haste";
        case SkillType::Meteor:
            return "skill_meteor";
        // An empty name means silence, because Cue returns early on it.
        default:
            return {};
    }
}

}  // namespace

SoundManager::SoundManager(World& world) : m_world(world) {
    // The volumes are set before the first track starts, so it begins at the player's chosen
    // loudness.
    ApplySettings();
    Music(kCalmMusic);
    Listen();
}

std::string SoundManager::MergeCue(int level) {
    // Level 0 gives "merge_1" and level 15 gives "merge_12", so the name stays within the numbered
    // cues.
    return "merge_" + std::to_string(std::clamp(level, 1, kMergeCues));
}

void SoundManager::ApplySettings() {
    m_settings = GameSettings::Read(m_world.store());
    m_world.audio().SetMusicVolume(m_settings.MusicLevel());
    m_world.audio().SetEffectsVolume(m_settings.EffectsLevel());
}

void SoundManager::Listen() {
    EventQueue& events = m_world.events();
    // Makes a handler for events whose cue is fixed. It stores the bare pointer, so pass string
    // literals, which live as long as the program.
    const auto cue = [this](const char* name) { return [this, name](const auto&) { Cue(name); }; };
    m_subscriptions.push_back(events.Listen<ButtonTapped>(cue("button_tap")));
    m_subscriptions.push_back(events.Listen<PopupOpened>(cue("popup_open")));
    m_subscriptions.push_back(events.Listen<NinjaPickedUp>(cue("pick_up")));
    m_subscriptions.push_back(events.Listen<DropRefused>(cue("drop_refused")));
    m_subscriptions.push_back(events.Listen<NinjaDiscarded>(cue("discard")));
    m_subscriptions.push_back(events.Listen<BoxOpened>(cue("box_open")));
    m_subscriptions.push_back(events.Listen<RelicLevelled>(cue("relic_level")));
    m_subscriptions.push_back(events.Listen<BossEscaped>([this](const BossEscaped&) {
        Cue("boss_escape");
        Music(kCalmMusic);
    }));
    m_subscriptions.push_back(events.Listen<BossDefeated>([this](const BossDefeated&) {
        Cue("boss_down");
        Music(kCalmMusic);
    }));
    m_subscriptions.push_back(events.Listen<BossEntered>([this](const BossEntered&) {
        Cue("boss_entrance");
        Music(kBossMusic);
    }));
    m_subscriptions.push_back(
        events.Listen<GameRestored>([this](const GameRestored&) { Music(kCalmMusic); }));
    m_subscriptions.push_back(events.Listen<StageLeft>([this](const StageLeft&) { Music(kCalmMusic); }));
    m_subscriptions.push_back(events.Listen<BossCountdown>([this](const BossCountdown& e) {
        // Ticks at 5, 4, 3, 2 and 1; 6 and 0 are silent.
        if (e.seconds > 0 && e.seconds <= kCountdownSeconds)
            Cue("countdown");
    }));
    m_subscriptions.push_back(
        events.Listen<NinjaMerged>([this](const NinjaMerged& e) { Cue(MergeCue(e.level)); }));
    m_subscriptions.push_back(events.Listen<HitLanded>([this](const HitLanded& e) {
        // Other weapon names make no sound, so no cue name is built from an unexpected value.
        if (e.weapon == "melee" || e.weapon == "ranged" || e.weapon == "magic")
            Cue("hit_" + e.weapon);
    }));
    m_subscriptions.push_back(
        events.Listen<SkillUsed>([this](const SkillUsed& e) { Cue(SkillCue(e.skill)); }));
    m_subscriptions.push_back(
        events.Listen<EffectStarted>([this](const EffectStarted& e) { Cue(EffectCue(e.look)); }));
    m_subscriptions.push_back(
        events.Listen<SoundSettingsChanged>([this](const SoundSettingsChanged&) { ApplySettings(); }));
}

void SoundManager::Cue(const std::string& cue) {
    if (cue.empty())
        return;
    // Heard in the frame's drain: what the frame named is played at once, each cue once.
    const std::uint64_t frame = m_world.clock().frameCount;
    // The set belongs to one frame and is emptied by the first cue of a later one. Three merges
    // into level 4 in frame 100 play "merge_4" once, and another in frame 101 plays it again.
    if (frame != m_frame) {
        m_frame = frame;
        m_playedThisFrame.clear();
    }
    if (m_playedThisFrame.insert(cue).second)
        m_world.audio().Play(cue);
}

void SoundManager::Music(const char* track) {
    m_world.audio().PlayMusic(track);
}

const std::string& SoundManager::EffectCue(const std::string& look) {
    auto found = m_effectCues.find(look);
    if (found == m_effectCues.end()) {
        std::string problem;
        const std::optional<EffectLook> definition = LoadEffectLook(look, problem);
        // A failed load is stored as an empty cue, so the look stays silent and is not read again.
        // The returned reference stays valid as the map grows, since std::map doesn't move its
        // elements.
        found = m_effectCues.emplace(look, definition ? definition->cue : std::string()).first;
    }
    return found->second;
}

}  // namespace kunai
