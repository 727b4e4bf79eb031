#pragma once

#include <functional>
#include <string>

#include "game/core/enums.h"
#include "game/core/tables/localized_text.h"

namespace kunai {

class SceneObject;
struct UpgradeData;

// Price types of the upgrade, relic and relic-slot tables.
inline constexpr int kPriceDiamond = 1;
inline constexpr int kPriceGold = 2;
inline constexpr int kPriceVideo = 3;

// The current and the next row of an upgrade kind for the player's saved level; `next` is none at
// the top of the ladder (or when the kind has no rows).
struct UpgradeLadder {
    const UpgradeData* current = nullptr;
    const UpgradeData* next = nullptr;
    bool atMax() const { return next == nullptr; }
    static UpgradeLadder Of(UpgradeDef kind);
};

// A table text in the display language.
const std::string& Localized(const LocalizedText& text);
// A float as the tables show it: general format, up to 7 significant digits, no trailing zeros.
std::string GeneralNumber(float value);
// "{0}{1}": a value followed by its unit.
std::string ValueWithUnit(float value, const std::string& unit);
// Pays `price` in gold (type 2) or diamonds (type 1) with the HUD counters redrawn; other types are
// not paid. Whether the balance covered it.
bool PayPrice(int priceType, float price);
// A video result handler that runs only while `owner` still exists: a screen may be gone when the
// network answers.
std::function<void(int)> WhileAlive(const SceneObject& owner, std::function<void(int)> call);
// The icon of a stage's clear reward (gold, diamonds or a box); empty for none.
std::string RewardTypeIcon(RewardType type);
// The price icon of the population screens: the gem or gold image, none for other types.
std::string PopulationPriceIcon(int priceType);
// The wallet's icon of a price in gold or diamonds; none for other types.
std::string PriceIcon(int priceType);

}  // namespace kunai
