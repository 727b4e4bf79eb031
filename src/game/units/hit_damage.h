#pragma once

namespace kunai {

class AI;
class Random;

// What one ninja hit deals to its target: the Focus upgrade adds its percent against a boss, and the
// Critical Hit upgrade gives each hit its percent chance of doubling. Without either bought the damage
// is unchanged and no random number is drawn.
float NinjaHitDamage(float damage, const AI& target, float focusPercent, float criticalChance,
                     Random& random);

// The same with the bought levels and the world's random source.
float NinjaHitDamage(float damage, const AI& target);

}  // namespace kunai
