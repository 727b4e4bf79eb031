#include "game/screens/popup_factory.h"

#include "game/screens/panel_popup.h"
#include "game/timers/popup_auto_merge.h"
#include "platform/engine/scene_object.h"

namespace kunai {

Popup& AddPopupComponent(UIPopup id, SceneObject& object, Widget& panel) {
    switch (id) {
        case UIPopup::AutoMerge:
            return object.AddComponent<Popup_AutoMerge>(panel);
        default:
            break;
    }
    return object.AddComponent<PanelPopup>(panel, id);
}

}  // namespace kunai
