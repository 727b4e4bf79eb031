#pragma once

#include "game/core/enums.h"

namespace kunai {

// `value` percent of `of`: of × (value × 0.01), with 0.01 as a single-precision factor, in that order.
inline float PercentOf(float value, float of) {
    return of * (value * 0.01f);
}

// The attack type a per-type relic (attack, attack speed, hit points) is for; None for the others.
inline AttackType RelicAttackType(RelicDef relic) {
    const int kind = static_cast<int>(relic);
    if (kind < static_cast<int>(RelicDef::NearAttackUp) || kind > static_cast<int>(RelicDef::MagicHpUp))
        return AttackType::None;
    return static_cast<AttackType>((kind - static_cast<int>(RelicDef::NearAttackUp)) % 3 + 1);
}

}  // namespace kunai
