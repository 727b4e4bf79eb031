/*
 * Switches a widget and its behaviour's scene object together; the shown state is read from the
 * scene object alone.
 */
#include "game/hud/widget_behaviour.h"

#include "platform/engine/hud/widget.h"
#include "platform/engine/scene_object.h"

namespace kunai {

bool WidgetBehaviour::isShown() const {
    return sceneObject().activeSelf();
}

void WidgetBehaviour::SetShown(bool shown) {
    m_widget.SetActive(shown);
    sceneObject().SetActive(shown);
}

}  // namespace kunai
