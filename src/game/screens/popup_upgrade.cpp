/*
 * Lists the upgrade kinds that can be bought and carries out a purchase. The items are made once
 * from the table and given this popup, whose OnUpgrade saves the level and passes the row to
 * whichever manager applies it. OnUpgrade takes no payment and checks no price itself.
 */
#include "game/screens/popup_upgrade.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/population_purchase.h"
#include "game/screens/screen_widgets.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {

Popup_Upgrade::Popup_Upgrade(Widget& panel)
    : Popup(panel),
      m_content(Part<ListContainer>(panel, "itemList")),
      Item(Part(panel, "Item")),
      m_maxInfo(Part(panel, "Item_MaxInfo")) {}

void Popup_Upgrade::OnCreate() {
    popupType = UIPopup::Enhance;
    Popup::OnCreate();
}

void Popup_Upgrade::OpenPopup(const PopupParameters&) {
    SetItem();
    RefreshItem();
}

void Popup_Upgrade::SetItem() {
    if (!m_itemList.empty())
        return;
    for (const auto& [kind, rows] : DataManager::instance()->UpgradeList()) {
        // A kind with a single row has no further level to buy, and one whose first row has
        // Upgrade 0 is left out as well.
        if (rows.size() == 1 || rows.front().Upgrade == 0)
            continue;
        std::unique_ptr<Widget> copy = Item.Clone();
        copy->SetActive(true);
        auto item = std::make_unique<Item_Upgrade>(m_content.AddItem(std::move(copy)));
        item->SetInfo(this, kind);
        m_itemList.push_back(std::move(item));
    }
}

void Popup_Upgrade::RefreshItem() {
    for (const auto& item : m_itemList)
        item->RefreshItem();
    // The population widget is reopened on each refresh, along with the items.
    m_maxInfo.Open();
}

void Popup_Upgrade::OnUpgrade(const UpgradeData& row, const std::function<void()>& callback) {
    const auto kind = static_cast<UpgradeDef>(row.Type);
    // The level is saved before anything is applied, so code reached from the switch already finds
    // it saved.
    UserDataManager::instance()->SaveUpgradeLevel(kind, row.Level);
    GameManager& game = *GameManager::instance();
    switch (kind) {
        case UpgradeDef::NinjaPopulationMaxUpgrade:
            // The same level as one bought from the widget or the population popup, with all it changes.
            game.ApplyUpgrade(row);
            OnPopulationLevelBought();
            break;
        // Attack speed and attack damage go to UnitManager alone; the other kinds go through
        // ApplyUpgrade.
        case UpgradeDef::NinjaAttackSpeedUpgrade:
            UnitManager::instance()->SetAttackSpeed_Upgrade(row);
            break;
        case UpgradeDef::NinjaAttackUp:
            UnitManager::instance()->SetAttackDamage_Upgrade(row);
            break;
        default:
            game.ApplyUpgrade(row);
            break;
    }
    // Runs last, once the level is saved and applied, and for every kind. It must hold a function,
    // since calling an empty std::function throws.
    callback();
}

}  // namespace kunai
