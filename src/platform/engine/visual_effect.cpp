/*
 * Times an effect: Play restarts it from zero and posts its look if a world exists; Update ends it
 * once a positive duration has passed.
 */
#include "platform/engine/visual_effect.h"

#include "platform/engine/world.h"

namespace kunai {

void VisualEffect::Play() {
    m_elapsed = 0;
    m_playing = true;
    if (World* world = World::currentOrNull())
        world->events().Post(EffectStarted{m_look});
}

void VisualEffect::Update() {
    if (!m_playing)
        return;
    m_elapsed += World::current().clock().deltaTime;
    if (m_duration > 0 && m_elapsed >= m_duration)
        m_playing = false;
}

}  // namespace kunai
