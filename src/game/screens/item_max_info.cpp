/*
 * Shows the current and the next value of the population ladder and sells the next level. Being
 * shown runs Open, which looks the ladder up again; a tap buys and then runs Open too, so values,
 * price and button follow the purchase. At the top of the ladder the widget hides itself.
 */
#include "game/screens/item_max_info.h"

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/tables/upgrade_data.h"
#include "game/save/user_data_manager.h"
#include "game/screens/population_purchase.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {

Item_MaxInfo::Item_MaxInfo(Widget& widget)
    : m_widget(widget), m_upgradeButton(Part<Button>(widget, "upgradeButton")) {
    // Both callbacks hold this, so the object must stay at its address for as long as the widget
    // can call them.
    m_widget.onShown = [this] { Open(); };
    m_upgradeButton.AddListener([this] { Upgrade_OnClick(); });
}

void Item_MaxInfo::Open() {
    constexpr UpgradeDef kind = UpgradeDef::NinjaPopulationMaxUpgrade;
    // Without a ladder or a current row the widget keeps what it showed before.
    if (!DataManager::instance()->GetUpgradeItems(kind) ||
        !DataManager::instance()->GetUpgradeItemCurrentLevel(kind))
        return;
    const UpgradeLadder ladder = UpgradeLadder::Of(kind);
    UpgradeInfoCurrent = ladder.current;
    UpgradeInfoNext = ladder.next;
    if (ladder.atMax()) {
        // Whichever view bought the last level, there is nothing left to offer here.
        m_max = true;
        m_enable = false;
        m_widget.SetActive(false);
        return;
    }
    m_enable = true;
    WriteText(m_widget, "prevValue", GeneralNumber(UpgradeInfoCurrent->Value));
    WriteText(m_widget, "nextValue", GeneralNumber(UpgradeInfoNext->Value));
    WriteText(m_upgradeButton, "cost", Function::MoneyToStringNumber(UpgradeInfoNext->Price));
    Part<Image>(m_upgradeButton, "costType").sprite = PopulationPriceIcon(UpgradeInfoNext->Pricetype);
    m_upgradeButton.interactable = UserDataManager::instance()->CheckCurrentPrice(
        UpgradeInfoNext->Pricetype, static_cast<float>(UpgradeInfoNext->Price));
}

void Item_MaxInfo::Upgrade_OnClick() {
    // The next row is null until Open has found one.
    if (UpgradeInfoNext)
        BuyPopulationLevel(*UpgradeInfoNext);
    Open();
}

}  // namespace kunai
