/*
 * Runs the free box offer: a countdown gates the Open button, a video is played on a tap, and a
 * rewarded video leads to the box popup. Opening the popup renews the answer object before the
 * time is drawn, and the tap hands that same object the callback that finishes the offer.
 */
#include "game/screens/popup_free_box.h"

#include "game/ads/ad_manager.h"
#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup_wiring.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/widget.h"

namespace kunai {

void Popup_FreeBox::OnCreate() {
    popupType = UIPopup::FreeBox;
    Popup::OnCreate();
    BindButton(panel(), "Open", [this] { Open_OnClick(); });
}

void Popup_FreeBox::OpenPopup(const PopupParameters&) {
    m_answer.Renew();
    SetTime();
}

int Popup_FreeBox::RemainTime() {
    return TimeManager::instance()->FreeBoxRemainTime();
}

// The time left, and the Open button taking taps only once it has run out.
void Popup_FreeBox::SetTime() {
    const int remain = RemainTime();
    if (Button* open = panel().Find<Button>("Open"))
        open->interactable = remain <= 0;
    if (Text* text = panel().Find<Text>("textTime"))
        text->text = remain > 0 ? Function::RemainTimeString(remain) : "00:00";
}

void Popup_FreeBox::Open_OnClick() {
    // The time is read again at the tap, so the check does not depend on how recently SetTime set
    // the button.
    if (RemainTime() > 0)
        return;
    m_answer.Watch(AdsType::FreeBoxAds, [this](int result) {
        if (result == kAdRewarded) {
            const StageRewardData* row = DataManager::instance()->GetStageRewardData(0);
            // The 1 marks a box granted for a video, for which the box popup hides its tripling
            // buttons.
            UIManager::instance()->SetPopup(UIPopup::OpenBox, {row ? row->FreeBoxId : 0, 1, false});
        }
        UserDataManager::instance()->SaveFreeBoxTime(true);
        Close();
    });
}

}  // namespace kunai
