#include "game/screens/population_purchase.h"

#include "game/core/enums.h"
#include "game/core/game_manager.h"
#include "game/core/tables/upgrade_data.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/screen_rules.h"

namespace kunai {

bool BuyPopulationLevel(const UpgradeData& next) {
    UserDataManager& user = *UserDataManager::instance();
    const float price = static_cast<float>(next.Price);
    if (!user.CheckCurrentPrice(next.Pricetype, price))
        return false;
    PayPrice(next.Pricetype, price);
    user.SaveUpgradeLevel(static_cast<UpgradeDef>(next.Type), next.Level);
    GameManager::instance()->SetUnitMaxCount(next);
    UIManager& ui = *UIManager::instance();
    UITextManager::instance()->SetNinjaCountText();
    ui.SetHireNinjaAvailable(false);
    ui.SetNinjaAddMax();
    if (ui.HireSlierValue() >= 1)
        ui.CreateNormalNinja();
    return true;
}

}  // namespace kunai
