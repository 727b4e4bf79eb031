#include "game/screens/popup_factory.h"

#include "game/screens/panel_popup.h"
#include "game/screens/popup_boss_alert.h"
#include "game/screens/popup_boss_kill.h"
#include "game/screens/popup_free_box.h"
#include "game/screens/popup_ninja_new.h"
#include "game/screens/popup_ninja_trash.h"
#include "game/screens/popup_offline.h"
#include "game/screens/popup_open_box.h"
#include "game/timers/popup_auto_merge.h"
#include "platform/engine/scene_object.h"

namespace kunai {

Popup& AddPopupComponent(UIPopup id, SceneObject& object, Widget& panel) {
    switch (id) {
        case UIPopup::OpenBox:
            return object.AddComponent<Popup_OpenBox>(panel);
        case UIPopup::BossKill:
            return object.AddComponent<Popup_BossKill>(panel);
        case UIPopup::FreeBox:
            return object.AddComponent<Popup_FreeBox>(panel);
        case UIPopup::NinjaNew:
            return object.AddComponent<Popup_NinjaNew>(panel);
        case UIPopup::NinjaTrash:
            return object.AddComponent<Popup_NinjaTrash>(panel);
        case UIPopup::BossAlert:
            return object.AddComponent<Popup_BossAlert>(panel);
        case UIPopup::Offline:
            return object.AddComponent<Popup_Offline>(panel);
        case UIPopup::AutoMerge:
            return object.AddComponent<Popup_AutoMerge>(panel);
        default:
            return object.AddComponent<PanelPopup>(panel, id);
    }
}

}  // namespace kunai
