#include <algorithm>

#include "game/core/data_manager.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup_free_box.h"
#include "game/screens/popup_shop.h"
#include "game/timers/time_manager.h"

namespace kunai {
namespace {

constexpr double kOfflineRefreshSeconds = 20;

WallTicks Now() {
    return World::current().device().Now();
}

}  // namespace

void TimeManager::SetTime() {
    SetFreeBoxTime();
    SetFreeShopDiaTime();
    SetFreeShopGoldTime();
    m_offlineGolds.clear();
    m_offlineSequence.Stop();
    m_offlineSequence = StartSequence(OfflineRefresh());
}

void TimeManager::SetFreeBoxTime() {
    SetCoolDown(CoolDown::FreeBox, UserDataManager::instance()->FreeBoxOpenTime());
}

void TimeManager::SetFreeShopDiaTime() {
    SetCoolDown(CoolDown::ShopDia, UserDataManager::instance()->FreeShopDiaTime());
}

void TimeManager::SetFreeShopGoldTime() {
    SetCoolDown(CoolDown::ShopGold, UserDataManager::instance()->FreeShopGoldTime());
}

void TimeManager::SetCoolDown(CoolDown coolDown, WallTicks endTime) {
    const CoolDownSlot slot = Slot(coolDown);
    slot.counter = 0;
    const WallTicks now = Now();
    if (endTime > now) {
        // Never more than the cool-down itself: a clock set back since the end time was stored would
        // otherwise keep the reward locked for as long as it was set back.
        slot.counter = static_cast<int>(std::min(SecondsBetween(now, endTime), CoolDownSeconds(coolDown)));
        // A restarted cool-down replaces its running countdown, so each has at most one.
        slot.countdown.Stop();
        slot.countdown = StartSequence(Countdown(coolDown));
        return;
    }
    RefreshCoolDown(coolDown);
}

double TimeManager::CoolDownSeconds(CoolDown coolDown) {
    const Generic& generic = DataManager::instance()->GenericData();
    const float seconds = coolDown == CoolDown::FreeBox   ? generic.FreeBoxTime
                          : coolDown == CoolDown::ShopDia ? generic.AdsDiaCoolTime
                                                          : generic.AdsGoldCoolTime;
    return std::max(0.0, static_cast<double>(seconds));
}

TimeManager::CoolDownSlot TimeManager::Slot(CoolDown coolDown) {
    switch (coolDown) {
        case CoolDown::FreeBox:
            return {m_freeBoxRemainTime, m_freeBoxSequence};
        case CoolDown::ShopDia:
            return {m_freeShopDiaRemainTime, m_freeShopDiaSequence};
        case CoolDown::ShopGold:
            break;
    }
    return {m_freeShopGoldRemainTime, m_freeShopGoldSequence};
}

// Counts game seconds; a stay in the background is taken off by the pause handling, and a counter it
// set to 0 ends here at the next step, which also refreshes the display.
Sequence TimeManager::Countdown(CoolDown coolDown) {
    for (;;) {
        co_await WaitGame(1);
        int& counter = Slot(coolDown).counter;
        counter = std::max(counter - 1, 0);
        RefreshCoolDown(coolDown);
        if (counter <= 0)
            co_return;
    }
}

void TimeManager::RefreshCoolDown(CoolDown coolDown) {
    UIManager& ui = *UIManager::instance();
    if (coolDown == CoolDown::FreeBox) {
        UITextManager::instance()->SetFreeBoxTimeText();
        if (auto* freeBox = ui.ShownPopup<Popup_FreeBox>(UIPopup::FreeBox))
            freeBox->SetTime();
        return;
    }
    if (auto* shop = ui.ShownPopup<Popup_Shop>(UIPopup::Shop))
        shop->RefreshItemCoolTime();
    ui.SetShopAlert(true);
}

Sequence TimeManager::OfflineRefresh() {
    for (;;) {
        co_await WaitGame(kOfflineRefreshSeconds);
        OnTimer();
    }
}

}  // namespace kunai
