#include "game/screens/item_upgrade.h"

#include "game/ads/ad_manager.h"
#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/language_ids.h"
#include "game/hud/language_text.h"
#include "game/screens/popup_upgrade.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "game/units/effect_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/scene_object.h"

namespace kunai {

Item_Upgrade::Item_Upgrade(Widget& widget)
    : m_widget(widget), m_upgradeButton(Part<Button>(widget, "upgradeButton")) {
    m_upgradeButton.AddListener([this] { OnUpgrade(); });
}

void Item_Upgrade::SetInfo(Popup_Upgrade* parent, UpgradeDef kind) {
    m_parent = parent;
    m_itemType = kind;
}

void Item_Upgrade::RefreshItem() {
    m_upgrade = false;
    const UpgradeLadder ladder = UpgradeLadder::Of(m_itemType);
    UpgradeInfoCurrent = ladder.current;
    UpgradeInfoNext = ladder.next;
    if (!UpgradeInfoCurrent)
        return;
    WriteText(m_widget, "upgradeName", Localized(UpgradeInfoCurrent->Name));
    WriteText(m_widget, "prevValue", ValueWithUnit(UpgradeInfoCurrent->Value, UpgradeInfoCurrent->Unit));
    Part<Image>(m_widget, "icon").sprite = UpgradeInfoCurrent->Sprite;
    for (const char* group : {"upgradeDia", "upgradeGold", "upgradeAds", "maxLabel"})
        ShowPart(m_upgradeButton, group, false);

    Text& lv = Part<Text>(m_widget, "lv");
    if (ladder.atMax()) {
        m_enable = false;
        // The top of the ladder: the level line and the greyed button both say so.
        const std::string max = LanguageText(LanguageId::LabelMax).value_or("Max");
        lv.text = max;
        WriteText(m_upgradeButton, "maxLabel", max);
        ShowPart(m_upgradeButton, "maxLabel", true);
        WriteText(m_upgradeButton, "cost_Dia", "");
        WriteText(m_upgradeButton, "cost_Gold", "");
        WriteText(m_widget, "nextValue", "");
        m_upgradeButton.interactable = false;
        return;
    }
    m_enable = true;
    m_upgradeButton.interactable = true;
    WriteText(m_widget, "nextValue", ValueWithUnit(UpgradeInfoNext->Value, UpgradeInfoNext->Unit));
    lv.text = "Lv " + std::to_string(UpgradeInfoNext->Level);
    const std::string price = Function::ConvertQuantity(UpgradeInfoNext->Price);
    switch (UpgradeInfoNext->Pricetype) {
        case kPriceVideo:
            ShowPart(m_upgradeButton, "upgradeAds", true);
            break;
        case kPriceGold:
            WriteText(m_upgradeButton, "cost_Gold", price);
            ShowPart(m_upgradeButton, "upgradeGold", true);
            break;
        case kPriceDiamond:
            WriteText(m_upgradeButton, "cost_Dia", price);
            ShowPart(m_upgradeButton, "upgradeDia", true);
            break;
        default:
            break;
    }
}

void Item_Upgrade::OnUpgrade() {
    if (m_upgrade)
        return;
    // A row that no longer shows the next level (another view of the same ladder sold it) is brought
    // up to date by the tap instead of selling a level at a price it does not show.
    if (m_enable && UpgradeLadder::Of(m_itemType).next != UpgradeInfoNext) {
        RefreshItem();
        return;
    }
    m_upgrade = true;
    if (!m_enable)
        return;
    m_enable = false;
    const UpgradeData& row = *UpgradeInfoNext;
    if (row.Pricetype == kPriceGold || row.Pricetype == kPriceDiamond) {
        const bool paid = PayPrice(row.Pricetype, static_cast<float>(row.Price));
        m_upgrade = false;
        if (paid)
            Apply(row);
        return;
    }
    m_upgrade = false;
    if (row.Pricetype != kPriceVideo)
        return;
    // The popup outlives its items; the video may answer after the popup has gone.
    AdManager::instance()->RequestRewardVideo(
        AdsType::UpgradeAds, WhileAlive(m_parent->sceneObject(), [this, offered = &row](int result) {
            if (result == kAdRewarded)
                Apply(*offered);
        }));
}

void Item_Upgrade::Apply(const UpgradeData& row) {
    if (UpgradeLadder::Of(m_itemType).next != &row) {
        m_parent->RefreshItem();
        return;
    }
    EffectManager::instance()->CreateEffect(&m_parent->sceneObject(), EffectType::UpgradeItem, false, 0);
    // Every view of the popup, not just this row, shows the new level and the wallet after it.
    m_parent->OnUpgrade(row, [this] { m_parent->RefreshItem(); });
}

}  // namespace kunai
