/*
 * Holds the one table that says what each relic kind acts on and through which method. Ninja
 * set-up walks the whole table and asks ActsOnNewNinja about each rule, while a new relic level
 * looks up its single rule with FindRelicRule. A rule names a ninja method, a game method or, for
 * effects read at the moment of use, neither.
 */
#include "game/units/relic_table.h"

#include <algorithm>
#include <array>

#include "game/core/game_manager.h"
#include "game/units/ninja_object.h"

namespace kunai {
namespace {

using R = RelicRule;
using D = RelicDef;

// The order must follow RelicDef, which the assertion below enforces at compile time. A new kind
// needs its rule at the matching place.
constexpr std::array kRelics{
    R::ForType(D::NearAttackUp, AttackType::Near, &NinjaObject::SetNinjaAttackUp),
    R::ForType(D::LongAttackUp, AttackType::Long, &NinjaObject::SetNinjaAttackUp),
    R::ForType(D::MagicAttackUp, AttackType::Magic, &NinjaObject::SetNinjaAttackUp),
    R::ForType(D::NearAttackSpeedUp, AttackType::Near, &NinjaObject::SetNinjaAttackSpeedUp),
    R::ForType(D::LongAttackSpeedUp, AttackType::Long, &NinjaObject::SetNinjaAttackSpeedUp),
    R::ForType(D::MagicAttackSpeedUp, AttackType::Magic, &NinjaObject::SetNinjaAttackSpeedUp),
    R::ForType(D::NearHpUp, AttackType::Near, &NinjaObject::SetNinjaHpUp),
    R::ForType(D::LongHpUp, AttackType::Long, &NinjaObject::SetNinjaHpUp),
    R::ForType(D::MagicHpUp, AttackType::Magic, &NinjaObject::SetNinjaHpUp),
    R::ForAllNinjas(D::MoveSpeedUp, &NinjaObject::SetNinjMoveSpeedUp),
    R::ForMerged(D::MergeAttackUp, &NinjaObject::SetMergeAttackUp),
    R::ForMerged(D::MergeAttackSpeedUp, &NinjaObject::SetMergeAttackSpeedUp),
    R::ForAllNinjas(D::StunTimeDec, &NinjaObject::SetNinjStunTimeDec),
    R::AtUse(D::StunNearDamage),         // read by a ninja going down
    R::AtUse(D::KillRecoveryHp),         // read by a kill
    R::AtUse(D::KillAttackUp),           // read by a kill
    R::AtUse(D::AccSkillAttackSpeedUp),  // read by the acceleration skill
    R::AtUse(D::RageSkillAttackUp),      // read by the rage skill
    R::ForGame(D::HireCostDec, &GameManager::SetHireCostDec),
    R::ForGame(D::DiamondGetUp, &GameManager::SetRelicAddDiamondProb),
    R::ForGame(D::GoldRewardUp, &GameManager::SetRelicAddGold),
    R::AtUse(D::MeteorSkillAttackUp),  // read by the meteor skill
};

// Index 0 must hold kind 1, and so on. The 22 rules need RelicDef::Max to be 23, so a kind added
// without a rule stops the build.
constexpr bool OneRulePerKindInKindOrder() {
    for (std::size_t i = 0; i < kRelics.size(); ++i)
        if (kRelics[i].kind != static_cast<RelicDef>(i + 1))
            return false;
    return kRelics.size() + 1 == static_cast<std::size_t>(RelicDef::Max);
}
static_assert(OneRulePerKindInKindOrder(), "one relic rule per kind, in kind order");

}  // namespace

RelicTable BuiltInRelics() {
    return kRelics;
}

// Gives null for a kind the table lacks. The result points into the table's own storage, so it is
// good only as long as those rules live.
const RelicRule* FindRelicRule(RelicTable relics, RelicDef kind) {
    const auto found = std::find_if(relics.begin(), relics.end(),
                                    [kind](const RelicRule& rule) { return rule.kind == kind; });
    return found == relics.end() ? nullptr : &*found;
}

// Merge rules answer false here, since their bonuses are timed from the merge. A Long rule reaches
// a Long ninja but not a Near one.
bool ActsOnFieldNinja(const RelicRule& rule, const NinjaObject& ninja) {
    return rule.scope == RelicScope::AllNinjas ||
           (rule.scope == RelicScope::OneAttackType && ninja.AttackType() == rule.attackType);
}

// Differs from the field test only for merge rules, which reach a ninja set up by a merge. IsMerge
// must already be set when this is asked.
bool ActsOnNewNinja(const RelicRule& rule, const NinjaObject& ninja) {
    return rule.scope == RelicScope::Merged ? ninja.IsMerge() : ActsOnFieldNinja(rule, ninja);
}

}  // namespace kunai
