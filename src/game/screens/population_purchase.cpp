/*
 * Sells one population level and refreshes the views that depend on the cap. The refresh is
 * separate, so that a purchase made elsewhere can run it too.
 */
#include "game/screens/population_purchase.h"

#include "game/core/enums.h"
#include "game/core/game_manager.h"
#include "game/core/tables/upgrade_data.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup_ninja_max_count_add.h"
#include "game/screens/popup_upgrade.h"
#include "game/screens/screen_rules.h"

namespace kunai {

bool BuyPopulationLevel(const UpgradeData& shown) {
    UserDataManager& user = *UserDataManager::instance();
    const float price = static_cast<float>(shown.Price);
    // Compares addresses, not contents, so `shown` must be the ladder's own row; a copy would be
    // refused.
    if (UpgradeLadder::Of(UpgradeDef::NinjaPopulationMaxUpgrade).next != &shown ||
        !user.CheckCurrentPrice(shown.Pricetype, price))
        return false;
    // The balance was checked above, so the result of the payment is not tested.
    PayPrice(shown.Pricetype, price);
    user.SaveUpgradeLevel(static_cast<UpgradeDef>(shown.Type), shown.Level);
    GameManager::instance()->SetUnitMaxCount(shown);
    OnPopulationLevelBought();
    return true;
}

void OnPopulationLevelBought() {
    UIManager& ui = *UIManager::instance();
    UITextManager::instance()->SetNinjaCountText();
    ui.SetHireNinjaAvailable(false);
    ui.SetNinjaAddMax();
    ui.FillFreedPlaces();
    // Null when the popup is not shown, in which case there is nothing to refresh.
    if (auto* list = ui.ShownPopup<Popup_Upgrade>(UIPopup::Enhance))
        list->RefreshItem();
    if (auto* popup = ui.ShownPopup<Popup_NinjaMaxCountAdd>(UIPopup::NinjaMaxCountAdd))
        popup->Open();
}

}  // namespace kunai
