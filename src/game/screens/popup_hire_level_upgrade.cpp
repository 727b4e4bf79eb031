/*
 * Sells the next hire level. Each opening redraws the popup from the row one above the saved hire
 * level, and a purchase looks that row up again, pays, saves the new level and refreshes the HUD
 * before closing. The row is never kept between calls, so display and purchase both follow the
 * saved level at that moment.
 */
#include "game/screens/popup_hire_level_upgrade.h"

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/language_ids.h"
#include "game/hud/language_text.h"
#include "game/hud/layout/layout_values.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {

Popup_HireLevelUpgrade::Popup_HireLevelUpgrade(Widget& panel)
    : Popup(panel), buy(Part<Button>(panel, "buy")), AdsBuy(Part<Button>(panel, "AdsBuy")) {}

void Popup_HireLevelUpgrade::OnCreate() {
    popupType = UIPopup::HireLevelUp;
    Popup::OnCreate();
    // Old listeners are dropped first, so one tap runs one handler.
    buy.RemoveAllListeners();
    buy.AddListener([this] { Buy_OnClick(); });
    AdsBuy.RemoveAllListeners();
    AdsBuy.AddListener([this] { Ads_OnClick(); });
}

void Popup_HireLevelUpgrade::OpenPopup(const PopupParameters&) {
    Open();
}

const UpgradeData* Popup_HireLevelUpgrade::OfferedRow() {
    // At hire level 3 this looks up row 4. A null result means nothing is left to sell, and the
    // callers must handle it.
    return DataManager::instance()->GetUpgradeItem(UpgradeDef::NinjaSeedUpgrade,
                                                   UserDataManager::instance()->NinjaHireLevel() + 1);
}

SceneObject* Popup_HireLevelUpgrade::preview() const {
    return m_preview.object();
}

void Popup_HireLevelUpgrade::Open() {
    Widget& root = panel();
    if (const auto desc = LanguageText(LanguageId::HireLevelUp))
        WriteText(root, "text_Desc", *desc);
    m_preview.Clear();
    // Both buttons start hidden and at most one comes back. Without a row, or with a price type
    // that is neither video, gold nor diamond, the popup shows no button.
    buy.SetActive(false);
    AdsBuy.SetActive(false);

    const UpgradeData* row = OfferedRow();
    if (!row)
        return;
    if (row->Pricetype == kPriceVideo) {
        AdsBuy.SetActive(true);
    } else if (row->Pricetype == kPriceGold || row->Pricetype == kPriceDiamond) {
        Part<Image>(buy, "image_PriceType").sprite = PriceIcon(row->Pricetype);
        buy.SetActive(true);
    }
    WriteText(buy, "text_Price", Function::ConvertQuantity(row->Price));
    WriteText(root, "text_Level", "Lv." + std::to_string(row->Level));
    ShowPreview(UserDataManager::instance()->NinjaHireLevel() + 1);
}

void Popup_HireLevelUpgrade::ShowPreview(int ninjaLevel) {
    // The preview was cleared in Open, so a level without ninja data leaves the spot empty instead
    // of showing the previous ninja.
    if (const NinjaData* ninja = DataManager::instance()->GetNinjaData(ninjaLevel))
        m_preview.ShowAttacking(sceneObject(), Part(panel(), "tr_Ninja"), *ninja,
                                layout_values::kNinjaPreviewScale);
}

void Popup_HireLevelUpgrade::Buy_OnClick() {
    const UpgradeData* row = OfferedRow();
    if (!row)
        return;
    const float price = static_cast<float>(row->Price);
    // Nothing is paid or saved when the check fails, and the popup stays open.
    if (!UserDataManager::instance()->CheckCurrentPrice(row->Pricetype, price))
        return;
    PayPrice(row->Pricetype, price);
    // The level is saved before the image and info text are refreshed, so both can pick up the new
    // level.
    UserDataManager::instance()->SaveHireLevel(UserDataManager::instance()->NinjaHireLevel() + 1);
    UIManager::instance()->SetHireNinjaImage();
    UITextManager::instance()->SetHireInfoText();
    Close();
}

void Popup_HireLevelUpgrade::Ads_OnClick() {
    Close();
}

}  // namespace kunai
