#pragma once

#include <string>

#include "game/core/enums.h"

namespace kunai {

// What the player does and sees that has a sound but no HUD change of its own; posted on the world's
// queue like the events in game_events.h.

// A finger lifted a ninja off the field.
struct NinjaPickedUp {};
// A held ninja was put down on one it cannot merge with.
struct DropRefused {};
// The player discarded a ninja on the trash can.
struct NinjaDiscarded {};
// Two ninjas merged into one of `level`.
struct NinjaMerged {
    int level = 0;
};
// A hit landed; `weapon` is what the hitter holds by its model's look: melee | ranged | magic.
struct HitLanded {
    std::string weapon;
};
// The boss wave begins.
struct BossEntered {};
// The boss's time limit shows `seconds` left.
struct BossCountdown {
    int seconds = 0;
};
// The boss got away at the end of its time.
struct BossEscaped {};
// The boss of the stage fell.
struct BossDefeated {};
// The player leaves the stage for another (through the map): its waves, and its boss, end.
struct StageLeft {};
// A box on the field opened.
struct BoxOpened {};
// A relic went up a level.
struct RelicLevelled {};
// The player used a skill.
struct SkillUsed {
    SkillType skill = SkillType::None;
};
// A popup came up on screen.
struct PopupOpened {
    UIPopup popup{};
};
// The display language changed: every text is set anew.
struct LanguageChanged {};
// A sound setting changed.
struct SoundSettingsChanged {};
// The settings popup asks for the save to be written to, or read from, the file in the save folder.
struct SaveExportRequested {};
struct SaveImportRequested {};

}  // namespace kunai
