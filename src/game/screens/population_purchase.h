#pragma once

namespace kunai {

struct UpgradeData;

// Buys the next population level for the two population screens: pays it, saves and applies the
// new field cap, refreshes the HUD and hires at once when the hire gauge is full. False (and
// nothing done) when the balance does not cover the price.
bool BuyPopulationLevel(const UpgradeData& next);

}  // namespace kunai
