/*
 * Turns a tap on either button into a multiplier and pays the items by it, then hands over to the
 * subclass through OnAnswered.
 */
#include "game/screens/reward_popup.h"

#include "game/ads/ad_manager.h"
#include "game/screens/reward_item_view.h"

namespace kunai {

namespace {
constexpr int kVideoMultiplier = 3;
}  // namespace

void RewardPopup::OnCreate() {
    Popup::OnCreate();
    BindRewardButtons(
        panel(), [this] { Get_OnClick(); }, [this] { AdsGet_OnClick(); });
}

void RewardPopup::RenewOffer() {
    isRelicGet = false;
    m_answer.Renew();
}

void RewardPopup::ShowItems() {
    ShowRewardItems(panel(), items, isRelicGet);
}

void RewardPopup::Get_OnClick() {
    if (m_answer.Take())
        Answer(1);
}

void RewardPopup::AdsGet_OnClick() {
    m_answer.Watch(m_video, [this](int result) { Answer(result == kAdRewarded ? kVideoMultiplier : 0); });
}

// A multiplier of 0 pays nothing but still moves on. The points are read before OnAnswered, while
// the item views are still on screen.
void RewardPopup::Answer(int multiplier) {
    if (multiplier > 0)
        GrantRewards(items, multiplier, RewardItemPoints(panel(), items, isRelicGet));
    OnAnswered();
}

}  // namespace kunai
