/*
 * Shows or hides the automatic-merge and free-shop marks by what the timers say at the moment of
 * the call, so a later change needs another call to appear.
 */
#include "game/hud/ui_manager.h"
#include "game/timers/auto_merge_availability.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

// A path the layout lacks is passed over.
void Show(std::string_view path, bool active) {
    if (Widget* widget = World::current().hud().Find(path))
        widget->SetActive(active);
}

}  // namespace

void UIManager::AutoMerge_OnClick() {
    if (!IsAutoMergeRunning())
        SetPopup(UIPopup::AutoMerge);
}

void UIManager::SetAutoMergeBtn(bool activeBtn, bool actieAlert) {
    // Read once, so the button and its mark follow the same answer.
    const bool available = IsAutoMergeAvailable();
    Show("autoMergeBtn", activeBtn && available);
    Show("autoMergeAlert", actieAlert && available);
}

void UIManager::SetShopAlert(bool) {
    const TimeManager& time = *TimeManager::instance();
    // A remaining time of 0 means the free entry is ready: 0 for diamonds and 90 for gold still
    // shows the mark.
    Show("shopAlert", time.FreeShopDiaRemainTime() == 0 || time.FreeShopGoldRemainTime() == 0);
}

}  // namespace kunai
