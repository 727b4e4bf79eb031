#include "platform/engine/visual_effect.h"

#include "platform/engine/world.h"

namespace kunai {

void VisualEffect::Update() {
    if (!m_playing)
        return;
    m_elapsed += World::current().clock().deltaTime;
    if (m_duration > 0 && m_elapsed >= m_duration)
        m_playing = false;
}

}  // namespace kunai
