#include "game/screens/popup_boss_kill.h"

#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup_wiring.h"

namespace kunai {

void Popup_BossKill::OnCreate() {
    popupType = UIPopup::BossKill;
    // The box is the notice's only answer: the back key opens it, so the stage-clear chain goes on.
    backControl = "Open";
    Popup::OnCreate();
    BindButton(panel(), "Open", [this] { Open_OnClick(); });
}

void Popup_BossKill::OpenPopup(const PopupParameters&) {
    const std::vector<int>& queue = UserDataManager::instance()->BossBoxIds();
    boxId = queue.empty() ? 0 : queue.front();
}

void Popup_BossKill::Open_OnClick() {
    UserDataManager::instance()->DeleteBossBox();
    UIManager::instance()->SetPopup(UIPopup::OpenBox, {boxId, 0, true});
    Close();
}

}  // namespace kunai
