#pragma once

#include "game/core/enums.h"

namespace kunai::layout_values {

// Values the HUD's classes take from the layout rather than from the tables.

// Offline earnings: below this many minutes away nothing is offered; minutes beyond the cap earn
// nothing more.
inline constexpr int kOfflineMinMinute = 1;
inline constexpr int kOfflineMaxMinute = 720;

// Floating widgets: heights above a unit's feet in world units, and how long a bar stays after a hit.
inline constexpr float kDamageTextOffset = 2.0f;
inline constexpr float kHpGaugeOffset = 2.4f;
inline constexpr float kHpGaugeVisibleTime = 3.0f;
inline constexpr float kMergeAlertOffset = 2.8f;
inline constexpr float kDamageTextRiseTime = 0.6f;

// Flying reward icons: the two legs' base durations in seconds.
inline constexpr float kDropItemTime01 = 1.0f;
inline constexpr float kDropItemTime02 = 1.0f;

// The sparkle of a coin or diamond arriving at its counter: canvas units per world unit of its look.
inline constexpr float kPickUpEffectScale = 80.0f;

// Model previews in popups: model units to canvas units.
inline constexpr float kNinjaPreviewScale = 190.0f;
inline constexpr float kBossPreviewScale = 140.0f;

// The relic popup's current level and value: the left column beside the next level's, or centred
// in the frame alone at the last level.
inline constexpr float kRelicCurrentBesideNextX = 20.0f;
inline constexpr float kRelicCurrentAloneX = 175.0f;

// The skill buttons, in list order, and the seconds of their use gauge.
inline constexpr SkillType kSkillButtons[] = {SkillType::Rage, SkillType::Acc, SkillType::Meteor};
inline constexpr float kSkillUseTime = 10.0f;

}  // namespace kunai::layout_values
