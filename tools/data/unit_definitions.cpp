/*
 * Builds the JSON definitions of the units: ninjas by level, minions by level, one boss per stage
 * and a single runner. Each model pairs a "look", with shape, colours and size worked out from the
 * level or stage, with a list of animation clips. Small helpers build the clips and their timed
 * events, and the attack clips carry the moments at which a hit or shot happens. The definitions
 * are stored under the same prefab names that the Ninja and Enemy tables write in their Prefab
 * column, so both sides must cover the same levels.
 */
#include <array>
#include <cmath>

#include "data/balance_model.h"
#include "data/catalogue.h"
#include "data/colour.h"
#include "data/content.h"
#include "data/number_text.h"

namespace kunai::content {
namespace {

// A ninja's body colour climbs a ramp with its level: green novices, blue, purple, red, gold legends.
const std::array<Colour, 5> kNinjaRamp{Colour::Hex("#6FBF73"), Colour::Hex("#3A7BD5"), Colour::Hex("#8E5BD8"),
                                       Colour::Hex("#D8453A"), Colour::Hex("#F2B705")};

// Band colours of the enemies (matching the backgrounds) and the accents of the three creatures.
const std::array<Colour, kBandCount> kBandBodies{Colour::Hex("#7A9A3A"), Colour::Hex("#C8563C"),
                                                 Colour::Hex("#B8894A"), Colour::Hex("#A9C4D8"),
                                                 Colour::Hex("#B23A1E"), Colour::Hex("#5E5A7A")};
// Indexed by position % 3, so the list must keep three entries unless that divisor changes with
// it.
const std::array<Colour, 3> kCreatureAccents{Colour::Hex("#F4E285"), Colour::Hex("#5C3D2E"),
                                             Colour::Hex("#E5E5E5")};

Json Clip(const char* name, double length, bool loop) {
    return Json::Object().Set("name", name).Set("length", length).Set("loop", loop);
}

// The time counts from the start of the clip and has to lie within its length.
Json Event(const char* name, double time) {
    return Json::Object().Set("name", name).Set("time", time);
}

// An attack or skill clip: the hit (or shot, or skill) moment and the end moment that continues the cycle.
Json ActionClip(const std::string& name, double length, const char* hitEvent, double hitTime,
                const char* endEvent, double endTime) {
    // Callers keep hitTime < endTime < length, as in 0.35, 0.6 and 0.8 for the melee ninja, so
    // both events fall inside the clip and in playing order. The clip does not loop.
    return Json::Object()
        .Set("name", name)
        .Set("length", length)
        .Set("loop", false)
        .Set("events", Json::Array().Push(Event(hitEvent, hitTime)).Push(Event(endEvent, endTime)));
}

Colour NinjaBody(int level) {
    // Spreads the levels evenly over the ramp: level 1 gives 0 and the last level gives 4, the
    // index of the fifth colour. The division needs at least two ninja levels.
    const double position = (level - 1.0) / (kNinjaLevelCount - 1) * (kNinjaRamp.size() - 1);
    // The last level lands exactly on the final colour, where from + 1 would run off the array.
    // Capping from at 3 makes it blend colours 3 and 4 with a fraction of 1 instead.
    const int from = std::min(static_cast<int>(position), static_cast<int>(kNinjaRamp.size()) - 2);
    return kNinjaRamp[from].Mix(kNinjaRamp[from + 1], position - from);
}

const char* Cue(AttackType type) {
    switch (type) {
        case AttackType::Long:
            return "ranged";
        case AttackType::Magic:
            return "magic";
        default:
            return "melee";
    }
}

// Look, cue and attack clip all follow from the profile's attack type, so a ninja's appearance
// agrees with the AttackType written to the Ninja table.
Json NinjaModel(int level) {
    const AttackType type = NinjaProfile(level).type;
    const char* accent = type == AttackType::Near   ? "#E0E0E0"
                         : type == AttackType::Long ? "#8B5A2B"
                                                    : "#4CC9F0";
    // The clip name comes from NinjaAttackClip, which also fills the table's AttackName column, so
    // the two match. Long-range ninjas raise ProjectileShoot in place of Attack.
    Json attack = type == AttackType::Near
                      ? ActionClip(NinjaAttackClip(level), 0.8, "Attack", 0.35, "AttackEnd", 0.6)
                  : type == AttackType::Long
                      ? ActionClip(NinjaAttackClip(level), 0.9, "ProjectileShoot", 0.4, "AttackEnd", 0.7)
                      : ActionClip(NinjaAttackClip(level), 1.1, "Attack", 0.5, "AttackEnd", 0.9);
    // Size grows by 0.02 a level, so level 11 is drawn at 1.2.
    return Json::Object()
        .Set("look", Json::Object()
                         .Set("shape", "ninja")
                         .Set("body", NinjaBody(level).Text())
                         .Set("accent", accent)
                         .Set("size", RoundTo(1.0 + 0.02 * (level - 1), 2))
                         .Set("cue", Cue(type))
                         .Set("badge", level))
        .Set("clips", Json::Array()
                          .Push(Clip("Idle", 1.0, true))
                          .Push(Clip("Dash", 0.6, true))
                          .Push(attack)
                          .Push(Clip("Fly Idle", 1.0, true))
                          .Push(Clip("Fly Defend", 1.0, true))
                          .Push(Clip("Stunned", 1.0, true))
                          .Push(Clip("Die", 1.2, false)));
}

Json MinionModel(int level) {
    const int band = BandOf(level);
    // Zero-based place within the band: the band's first level gives 0. The remainder by 3 picks
    // the creature and the quotient its rank.
    const int position = level - 1 - (band - 1) * kBandSize;
    const bool ranged = MinionIsRanged(level);
    // Stronger variants of a creature come back darker and a little larger.
    const int rank = position / 3;
    // MinionIsRanged also decides the projectile in the Enemy table, so the minions that raise
    // ProjectileShoot are the ones given an arrow there.
    Json attack = ranged ? ActionClip(kEnemyAttackClip, 1.0, "ProjectileShoot", 0.45, "AttackEnd", 0.75)
                         : ActionClip(kEnemyAttackClip, 0.9, "Attack", 0.4, "AttackEnd", 0.6);
    // Position 4, for example, is creature 1 at rank 1: its body is scaled by 1.0 - 0.15 + 0.05 =
    // 0.90 and its size is 0.9 + 0.1 + 0.1 = 1.1. The band indexes kBandBodies unchecked, so it
    // must stay within 1 to kBandCount.
    return Json::Object()
        .Set("look",
             Json::Object()
                 .Set("shape", "enemy")
                 .Set("body", kBandBodies[band - 1].Scaled(1.0 - 0.15 * rank + 0.05 * (position % 3)).Text())
                 .Set("accent", kCreatureAccents[position % 3].Text())
                 .Set("size", RoundTo(0.9 + 0.1 * (position % 3) + 0.1 * rank, 2))
                 .Set("cue", ranged ? "ranged" : "melee"))
        .Set("settings", Json::Object().Set("attack", kEnemyAttackClip).Set("walk", kEnemyWalkClip))
        .Set("clips", Json::Array()
                          .Push(Clip("Idle", 1.0, true))
                          .Push(Clip("Dash", 0.7, true))
                          .Push(attack)
                          .Push(Clip("Stunned", 1.0, true))
                          .Push(Clip("Die", 1.2, false)));
}

// Settings and clips are built first because a boss with a skill adds entries to both; one without
// a skill gets neither the skill settings nor the skill clip.
Json BossModel(int stage) {
    const BossSkill skill = BossSkillOf(stage);
    const int band = BandOf(stage);
    const int position = stage - 1 - (band - 1) * kBandSize;
    Json settings = Json::Object().Set("attack", kEnemyAttackClip).Set("walk", kEnemyWalkClip);
    Json clips = Json::Array()
                     .Push(Clip("Idle", 1.2, true))
                     .Push(Clip("Dash", 0.8, true))
                     .Push(ActionClip(kEnemyAttackClip, 1.0, "Attack", 0.45, "AttackEnd", 0.75));
    if (skill.skill != SkillType::None) {
        // Buffs keep their aura until the buff ends; strikes and heals flash once.
        const bool buff = skill.skill == SkillType::Rage || skill.skill == SkillType::Acc ||
                          skill.skill == SkillType::Defend;
        // The skill setting must name the clip pushed below. The effect comes on at 0.3, before
        // the Skill event at 0.6, and goes off at 1.2, after SkillEnd at 1.1 and still within the
        // clip's 1.4.
        settings.Set("skill", kBossSkillClip)
            .Set("skillEffect", kBossAuraEffect)
            .Set("effectTime", buff ? "Loop" : "Once")
            .Set("skillEffectOnTime", 0.3)
            .Set("skillEffectOffTime", 1.2);
        clips.Push(ActionClip(kBossSkillClip, 1.4, "Skill", 0.6, "SkillEnd", 1.1));
    }
    clips.Push(Clip("Stunned", 1.0, true)).Push(Clip("Die", 1.5, false));
    // Bodies brighten through a band from 0.75 in steps of 0.05, and the band's last boss gets a
    // golden accent. Size follows the stage instead, so it keeps growing across bands: stage 11
    // gives 1.8 + 0.3 = 2.1.
    return Json::Object()
        .Set("look", Json::Object()
                         .Set("shape", "boss")
                         .Set("body", kBandBodies[band - 1].Scaled(0.75 + 0.05 * position).Text())
                         .Set("accent", position == kBandSize - 1 ? "#FFD166" : "#F2F2F2")
                         .Set("size", RoundTo(1.8 + 0.03 * (stage - 1), 2))
                         .Set("cue", "melee"))
        .Set("settings", settings)
        .Set("clips", clips);
}

// Has no attack clip and no settings, unlike the enemies.
Json RunnerModel() {
    return Json::Object()
        .Set("look", Json::Object()
                         .Set("shape", "runner")
                         .Set("body", "#D62828")
                         .Set("accent", "#FFFFFF")
                         .Set("size", 1.0))
        .Set("clips", Json::Array()
                          .Push(Clip("Idle", 1.0, true))
                          .Push(Clip("Dash", 0.5, true))
                          .Push(Clip("Stunned", 1.0, true)));
}

}  // namespace

void AddUnitDefinitions(Content& content) {
    for (int level = 1; level <= kNinjaLevelCount; ++level)
        content.AddDefinition(NinjaPrefab(level), NinjaModel(level));
    for (int level = 1; level <= kMinionLevelCount; ++level)
        content.AddDefinition(MinionPrefab(level), MinionModel(level));
    for (int stage = 1; stage <= kStageCount; ++stage)
        content.AddDefinition(BossPrefab(stage), BossModel(stage));
    content.AddDefinition("Prefab/Santa", RunnerModel());
}

// Gives code outside this file the same colour the model uses, since NinjaBody is local to it.
Colour NinjaColour(int level) {
    return NinjaBody(level);
}

}  // namespace kunai::content
