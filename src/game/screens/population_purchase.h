#pragma once

namespace kunai {

struct UpgradeData;

// Buys the population level `shown` for the two population screens: pays it, saves and applies the
// new field cap and brings everything that shows the cap up to date. False, with nothing done, when
// the balance does not cover the price or `shown` is no longer the next level (another view sold it).
bool BuyPopulationLevel(const UpgradeData& shown);
// A population level has been bought, from whichever view: the ninja count, the hire button and the
// add button follow the new cap, a full hire gauge hires at once, and every shown view of the ladder
// (the upgrade list with its widget, the population popup) offers the level that is next now.
void OnPopulationLevelBought();

}  // namespace kunai
