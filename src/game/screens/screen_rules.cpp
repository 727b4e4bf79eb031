/*
 * Small rules that several screens can share: finding the player's place in an upgrade table,
 * writing numbers and texts, paying prices, choosing icons and guarding late callbacks. The
 * functions keep no state of their own; they read the managers' singletons or the current world at
 * the moment of the call.
 */
#include "game/screens/screen_rules.h"

#include <cstdio>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {

UpgradeLadder UpgradeLadder::Of(UpgradeDef kind) {
    UpgradeLadder ladder;
    const std::vector<UpgradeData>* rows = DataManager::instance()->GetUpgradeItems(kind);
    if (!rows || rows->empty())
        return ladder;
    const int level = UserDataManager::instance()->GetUpgradeItemLevel(kind);
    // Level n sits at index n - 1. With five rows of levels 1 to 5, level 3 gives indexes 2 and 3,
    // while level 5 has no successor and gives the last row alone. The range tests keep both
    // indexes inside the table.
    if (rows->back().Level < level + 1 || level < 1 || static_cast<std::size_t>(level) >= rows->size()) {
        ladder.current = &rows->back();
        return ladder;
    }
    ladder.current = &(*rows)[level - 1];
    ladder.next = &(*rows)[level];
    return ladder;
}

const std::string& Localized(const LocalizedText& text) {
    return text[static_cast<std::size_t>(GameManager::instance()->languageType())];
}

std::string GeneralNumber(float value) {
    char buffer[32];
    // For example 0.5 gives "0.5" and 1500000 gives "1500000", but 12345678 needs eight digits and
    // turns into "1.234568e+07".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string ValueWithUnit(float value, const std::string& unit) {
    return GeneralNumber(value) + unit;
}

bool PayPrice(int priceType, float price) {
    UserDataManager& user = *UserDataManager::instance();
    if (priceType == kPriceGold)
        return user.UseGold(price, true);
    // Diamonds are charged as an integer, so the cast drops a fraction of the price.
    if (priceType == kPriceDiamond)
        return user.UseDiamond(static_cast<int>(price), true);
    return false;
}

std::function<void(int)> WhileAlive(const SceneObject& owner, std::function<void(int)> call) {
    // Keeps the id and not the reference, which could dangle by the time the result arrives; the
    // scene is asked again on each call.
    return [id = owner.id(), call = std::move(call)](int result) {
        if (World::current().scene().Find(id))
            call(result);
    };
}

std::string RewardTypeIcon(RewardType type) {
    switch (type) {
        case RewardType::Diamond:
            return "Image/UI/icon_diamond";
        case RewardType::Gold:
            return "Image/UI/icon_gold";
        case RewardType::Box:
            return "Image/UI/icon_box";
        case RewardType::None:
            break;
    }
    return {};
}

std::string PriceIcon(int priceType) {
    if (priceType == kPriceDiamond)
        return "Image/UI/icon_diamond";
    if (priceType == kPriceGold)
        return "Image/UI/icon_gold";
    return {};
}

std::string PopulationPriceIcon(int priceType) {
    if (priceType == kPriceDiamond)
        return "Image/UsedSpriteOnly/icon_offline_gem";
    if (priceType == kPriceGold)
        return "Image/UsedSpriteOnly/icon_offline_gold";
    return {};
}

}  // namespace kunai
