/*
 * Maps a popup id to the class that runs that popup, in a single switch. The class is added as a
 * component to the scene object passed in and gets the panel passed in, and the caller receives
 * the new component as a plain Popup reference. From there on the caller works through Popup's
 * virtual methods, such as OnCreate and OpenPopup, without knowing the concrete type.
 */
#include "game/screens/popup_factory.h"

#include "game/screens/panel_popup.h"
#include "game/screens/popup_boss_alert.h"
#include "game/screens/popup_boss_kill.h"
#include "game/screens/popup_free_box.h"
#include "game/screens/popup_hire_level_upgrade.h"
#include "game/screens/popup_ninja_max_count_add.h"
#include "game/screens/popup_ninja_new.h"
#include "game/screens/popup_ninja_trash.h"
#include "game/screens/popup_offline.h"
#include "game/screens/popup_open_box.h"
#include "game/screens/popup_relic.h"
#include "game/screens/popup_shop.h"
#include "game/screens/popup_skill_new.h"
#include "game/screens/popup_upgrade.h"
#include "game/screens/popup_world.h"
#include "game/timers/popup_auto_merge.h"
#include "platform/engine/scene_object.h"

namespace kunai {

Popup& AddPopupComponent(UIPopup id, SceneObject& object, Widget& panel) {
    // Every branch returns, so exactly one component is added per call. Calling this twice for the
    // same object would ask it for a second popup component.
    switch (id) {
        case UIPopup::Enhance:
            return object.AddComponent<Popup_Upgrade>(panel);
        case UIPopup::Relic:
            return object.AddComponent<Popup_Relic>(panel);
        case UIPopup::HireLevelUp:
            return object.AddComponent<Popup_HireLevelUpgrade>(panel);
        case UIPopup::NinjaMaxCountAdd:
            return object.AddComponent<Popup_NinjaMaxCountAdd>(panel);
        case UIPopup::SkillNew:
            return object.AddComponent<Popup_SkillNew>(panel);
        case UIPopup::World:
            return object.AddComponent<Popup_World>(panel);
        case UIPopup::Shop:
            return object.AddComponent<Popup_Shop>(panel);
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
        // PanelPopup also takes the id, because one class serves many ids here. A new popup class
        // without its own case still compiles and silently opens as a plain panel.
        default:
            return object.AddComponent<PanelPopup>(panel, id);
    }
}

}  // namespace kunai
