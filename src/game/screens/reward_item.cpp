/*
 * Turns relic draws into rewards and pays lists of rewards out. RelicReward decides between pieces
 * and gold when the reward is made, and GrantRewards pays what the item says without checking the
 * relic's level again. Amounts are credited to the user data directly, before the icons start to
 * fly.
 */
#include "game/screens/reward_item.h"

#include "game/core/data_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"

namespace kunai {
namespace {

bool RelicAtLastLevel(RelicDef relic) {
    const RelicInfo* info = UserDataManager::instance()->GetRelicInfo(relic);
    // A relic without a saved entry is not at its last level, so its draw stays in pieces.
    return info && !DataManager::instance()->GetRelicNextItem(relic, info->level);
}

int GoldPerPiece(int rarity) {
    switch (rarity) {
        case 1:
            return 50;
        case 2:
            return 200;
        default:
            return 1000;
    }
}

// Canvas units of the scatter around a reward's picture per unit of the random spread.
constexpr float kScatter = 60;

// Coins or diamonds burst out of the reward's picture, then fly to their counter.
void Burst(ItemType type, float amount, Vector2 origin) {
    Random& random = World::current().random();
    const int count = random.Range(5, 11);
    const Vector3 from{origin.x, origin.y, 0};
    for (int j = 0; j < count; ++j) {
        const Vector3 spread{random.Range(-1.5f, 1.5f), random.Range(-1.2f, 1.2f), 0};
        const Vector3 second{from.x + spread.x * kScatter, from.y + spread.y * kScatter, 0};
        // Only the last icon carries the amount and the others carry 0, so the burst passes the
        // total on once.
        UIManager::instance()->DropItem(type, from, second, j == count - 1 ? amount : 0, j, true);
    }
}

}  // namespace

RewardItem RelicReward(RelicDef relic, int rarity, int count) {
    // Three pieces of a finished relic of rarity 2 become 3 * 200 = 600 gold.
    if (RelicAtLastLevel(relic))
        return {ItemType::Gold, count * GoldPerPiece(rarity), RelicDef::None};
    return {ItemType::Relic, count, relic};
}

void GrantRewards(const std::vector<RewardItem>& items, int multiplier, const std::vector<Vector2>& origins) {
    UserDataManager& user = *UserDataManager::instance();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RewardItem& item = items[i];
        const int count = item.count * multiplier;
        // Items beyond the end of `origins` start from (0, 0) and are still paid.
        const Vector2 origin = i < origins.size() ? origins[i] : Vector2{};
        const Vector3 from{origin.x, origin.y, 0};
        switch (item.type) {
            case ItemType::Diamond:
                user.AddDiamond(static_cast<float>(count));
                Burst(ItemType::Diamond, static_cast<float>(count), origin);
                break;
            case ItemType::Gold:
                user.AddGold(static_cast<float>(count));
                Burst(ItemType::Gold, static_cast<float>(count), origin);
                break;
            case ItemType::Relic:
                user.SaveRelicPiece(item.relic, count);
                // Pieces get a single icon with equal start and scatter points, so it does not
                // spread out like coins. The item's index is passed where Burst passes the icon's.
                UIManager::instance()->DropItem(ItemType::Relic, from, from, 0, static_cast<int>(i), true);
                break;
            case ItemType::none:
                break;
        }
    }
}

}  // namespace kunai
