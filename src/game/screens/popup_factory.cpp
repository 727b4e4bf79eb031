#include "game/screens/popup_factory.h"

#include "game/screens/panel_popup.h"
#include "platform/engine/scene_object.h"

namespace kunai {

Popup& AddPopupComponent(UIPopup id, SceneObject& object, Widget& panel) {
    return object.AddComponent<PanelPopup>(panel, id);
}

}  // namespace kunai
