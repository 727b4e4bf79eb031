/*
 * Shows a shop entry whose price is a watched video, and pays it out. RefreshItem fills in name,
 * amount and cool-down; SetAdsCoolTime keeps the time left in m_remainCoolTime, which a tap checks
 * before it asks for a video. The answer comes back through a callback, and a rewarded one runs
 * Pay, which adds the currency and starts the cool-down.
 */
#include "game/screens/item_shop.h"

#include "game/ads/ad_manager.h"
#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/language_ids.h"
#include "game/hud/language_text.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {

namespace {

// The play stage's reward row, none when the table lacks it.
const StageRewardData* StageRow() {
    return DataManager::instance()->GetStageRewardData(0);
}

}  // namespace

Item_Shop::Item_Shop(Widget& widget, const SceneObject& owner) : m_widget(widget), m_owner(owner) {
    Part<Button>(widget, "Buy").AddListener([this] { Buy_OnClick(); });
}

void Item_Shop::RefreshItem() {
    m_isBuy = false;
    if (!shopInfo.Icon.empty())
        Part<Image>(m_widget, "iconShop").sprite = shopInfo.Icon;
    const StageRewardData* row = StageRow();
    // Gold entries show the gold amount and other types the diamond amount. Without a reward row
    // the entry shows 0.
    const int amount = !row                                  ? 0
                       : shopInfo.ShopType == ShopType::Gold ? row->ShopAdsFreeGold
                                                             : row->ShopAdsFreeDia;
    WriteText(m_widget, "textName", Localized(shopInfo.ProductName));
    WriteText(m_widget, "textDesc", Function::MoneyToStringNumber(amount));
    SetAdsCoolTime();
    ShowPart(m_widget, "Buy/buyAds", true);
}

void Item_Shop::SetAdsCoolTime() {
    const TimeManager& time = *TimeManager::instance();
    m_remainCoolTime =
        shopInfo.ShopType == ShopType::Dia ? time.FreeShopDiaRemainTime() : time.FreeShopGoldRemainTime();
    // Zero or less means the wait is over; it is then stored as exactly 0 and the label changes to
    // the free text.
    if (m_remainCoolTime > 0) {
        WriteText(m_widget, "Buy/textCoolTime", Function::RemainTimeString(m_remainCoolTime));
        return;
    }
    m_remainCoolTime = 0;
    WriteText(m_widget, "Buy/textCoolTime", LanguageText(LanguageId::LabelFree).value_or("Free"));
}

void Item_Shop::Buy_OnClick() {
    if (m_isBuy)
        return;
    m_isBuy = true;
    if (m_remainCoolTime > 0)
        return;
    const AdsType ads = shopInfo.ShopType == ShopType::Gold ? AdsType::ShopGoldAds : AdsType::ShopDiaAds;
    m_isBuy = false;
    // Another entry's video on its way keeps this tap from taking its answer away.
    AdManager::instance()->RequestRewardVideo(ads, WhileAlive(m_owner, [this](int result) {
                                                  // The answer may come after the screen has gone, so
                                                  // WhileAlive ties the captured this to m_owner. Any
                                                  // other result pays nothing and leaves the cool-down
                                                  // alone.
                                                  if (result == kAdRewarded)
                                                      Pay();
                                              }));
}

void Item_Shop::Pay() {
    // The row is looked up again at payment, so the amount is that of the play stage at this
    // moment. Without a row nothing is paid and no cool-down starts.
    const StageRewardData* row = StageRow();
    if (!row)
        return;
    UserDataManager& user = *UserDataManager::instance();
    UITextManager& texts = *UITextManager::instance();
    // Each product pays by its own item type, so an entry with a gold and a diamond product pays
    // both. The balance and the text on screen are told separately and must get the same amount.
    for (const ProvisionProductInfo& product : shopInfo.ProductInfos) {
        if (product.ItemType == ItemType::Diamond) {
            user.AddDiamond(static_cast<float>(row->ShopAdsFreeDia));
            texts.AddDiamond(static_cast<float>(row->ShopAdsFreeDia));
        } else if (product.ItemType == ItemType::Gold) {
            user.AddGold(static_cast<float>(row->ShopAdsFreeGold));
            texts.AddGold(static_cast<float>(row->ShopAdsFreeGold));
        }
    }
    if (shopInfo.ShopType == ShopType::Gold)
        user.SaveFreeAdsGoldCoolTime(true);
    else
        user.SaveFreeAdsDiaCoolTime(true);
    // Has to follow the save, so that it picks up the new cool-down.
    SetAdsCoolTime();
}

}  // namespace kunai
