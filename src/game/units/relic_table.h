#pragma once

#include <span>

#include "game/core/enums.h"

namespace kunai {

class GameManager;
class NinjaObject;
struct RelicData;

// What a relic kind acts on, which also says when its row is applied.
enum class RelicScope {
    // Ninjas of one attack type: each new one, and those on the field when the relic is levelled.
    OneAttackType,
    // Every ninja: each new one, and those on the field when the relic is levelled.
    AllNinjas,
    // A ninja made by a merge, at that merge only: levelling changes nothing until the next merge.
    Merged,
    // A value of the game, set at game load and when the relic is levelled.
    GameWide,
    // Read by the rule it strengthens when that rule acts (a kill, a stun, a skill): never applied.
    AtUse,
};

using NinjaRelicSetter = void (NinjaObject::*)(const RelicData&);
using GameRelicSetter = void (GameManager::*)(const RelicData&);

// One relic kind: its scope and the setter that takes its current row (a ninja's for the ninja
// scopes, the game's for the game-wide one, none for the relics read at use).
struct RelicRule {
    RelicDef kind = RelicDef::None;
    RelicScope scope = RelicScope::AtUse;
    AttackType attackType = AttackType::None;
    NinjaRelicSetter ninja = nullptr;
    GameRelicSetter game = nullptr;

    static constexpr RelicRule ForType(RelicDef kind, AttackType type, NinjaRelicSetter setter) {
        return {kind, RelicScope::OneAttackType, type, setter, nullptr};
    }
    static constexpr RelicRule ForAllNinjas(RelicDef kind, NinjaRelicSetter setter) {
        return {kind, RelicScope::AllNinjas, AttackType::None, setter, nullptr};
    }
    static constexpr RelicRule ForMerged(RelicDef kind, NinjaRelicSetter setter) {
        return {kind, RelicScope::Merged, AttackType::None, setter, nullptr};
    }
    static constexpr RelicRule ForGame(RelicDef kind, GameRelicSetter setter) {
        return {kind, RelicScope::GameWide, AttackType::None, nullptr, setter};
    }
    static constexpr RelicRule AtUse(RelicDef kind) { return {kind, RelicScope::AtUse}; }
};

// The rules the appliers walk: the game's own unless a caller passes another (one with an extra
// kind, say).
using RelicTable = std::span<const RelicRule>;

// The game's relic kinds, one rule per kind in kind order.
RelicTable BuiltInRelics();
// The rule of `kind`, or none.
const RelicRule* FindRelicRule(RelicTable relics, RelicDef kind);
// Whether the rule's ninja setter is applied to `ninja` as it is set up (hired, restored, merged).
bool ActsOnNewNinja(const RelicRule& rule, const NinjaObject& ninja);
// Whether levelling the relic applies the rule's ninja setter to `ninja`, already on the field.
bool ActsOnFieldNinja(const RelicRule& rule, const NinjaObject& ninja);

}  // namespace kunai
