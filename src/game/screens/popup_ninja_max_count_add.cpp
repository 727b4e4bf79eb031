/*
 * Raises the limit on the number of ninjas, one ladder step per tap. Open reads the current and
 * next rows into the two pointers, and Upgrade_OnClick buys the row that Open last stored. After a
 * purchase the popup redraws itself for the following step, or closes once the ladder is used up.
 */
#include "game/screens/popup_ninja_max_count_add.h"

#include "game/core/function.h"
#include "game/core/language_ids.h"
#include "game/core/tables/upgrade_data.h"
#include "game/hud/language_text.h"
#include "game/screens/population_purchase.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {

Popup_NinjaMaxCountAdd::Popup_NinjaMaxCountAdd(Widget& panel)
    : Popup(panel), m_upgradeButton(Part<Button>(panel, "upgradeButton")) {}

void Popup_NinjaMaxCountAdd::OnCreate() {
    popupType = UIPopup::NinjaMaxCountAdd;
    Popup::OnCreate();
    m_upgradeButton.RemoveAllListeners();
    m_upgradeButton.AddListener([this] { Upgrade_OnClick(); });
}

void Popup_NinjaMaxCountAdd::OpenPopup(const PopupParameters&) {
    Open();
}

void Popup_NinjaMaxCountAdd::Open() {
    Widget& root = panel();
    if (const auto desc = LanguageText(LanguageId::NinjaMaxCountAdd))
        WriteText(root, "text_Desc", *desc);
    // Read anew on each call, since a purchase moves both rows up by one.
    const UpgradeLadder ladder = UpgradeLadder::Of(UpgradeDef::NinjaPopulationMaxUpgrade);
    UpgradeInfoCurrent = ladder.current;
    UpgradeInfoNext = ladder.next;
    if (!UpgradeInfoCurrent)
        return;
    WriteText(root, "prevValue", GeneralNumber(UpgradeInfoCurrent->Value));
    Text& nextValue = Part<Text>(root, "nextValue");
    // The code after this branch reads UpgradeInfoNext without a null check, so it relies on atMax
    // being true whenever there is no next row. Here the single word Max replaces the pair of
    // values.
    if (ladder.atMax()) {
        m_enable = false;
        WriteText(m_upgradeButton, "cost", "Max");
        nextValue.text = "Max";
        m_upgradeButton.interactable = false;
        ShowPart(root, "prevValue", false);
        ShowPart(root, "next", false);
        nextValue.position.x = 0;
        return;
    }
    m_enable = true;
    m_upgradeButton.interactable = true;
    nextValue.text = GeneralNumber(UpgradeInfoNext->Value);
    WriteText(m_upgradeButton, "cost", Function::ConvertQuantity(UpgradeInfoNext->Price));
    Part<Image>(m_upgradeButton, "costType").sprite = PopulationPriceIcon(UpgradeInfoNext->Pricetype);
}

void Popup_NinjaMaxCountAdd::Upgrade_OnClick() {
    // With no next row, or when the purchase does not go through, the popup is redrawn from the
    // current ladder and stays open, so the player sees what is on offer now.
    if (!UpgradeInfoNext || !BuyPopulationLevel(*UpgradeInfoNext)) {
        Open();
        return;
    }
    if (Function::IsNinjaUpgradeMax())
        Close();
    else
        Open();
}

}  // namespace kunai
