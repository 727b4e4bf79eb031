/*
 * Works out a ninja hit from the target and the bought upgrades, with the random source passed in
 * or taken from the world.
 */
#include "game/units/hit_damage.h"

#include "game/core/game_manager.h"
#include "game/units/ai.h"
#include "game/units/modifier_rules.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace kunai {

float NinjaHitDamage(float damage, const AI& target, float focusPercent, float criticalChance,
                     Random& random) {
    if (target.Boss())
        damage += PercentOf(focusPercent, damage);
    // Focus is added before the doubling: 100 damage with 20 percent focus makes 120 against a
    // boss, and 240 when critical.
    if (criticalChance > 0 && random.Range(0.0f, 100.0f) < criticalChance)
        damage *= 2;
    return damage;
}

float NinjaHitDamage(float damage, const AI& target) {
    const GameManager& game = *GameManager::instance();
    return NinjaHitDamage(damage, target, game.BossFocusPercent(), game.CriticalChance(),
                          World::current().random());
}

}  // namespace kunai
