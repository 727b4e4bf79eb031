/*
 * Registers with the HUD current at construction and unregisters from that same one, unless m_hud
 * has become null.
 */
#include "platform/engine/hud/hud_ticker.h"

#include "platform/engine/world.h"

namespace kunai {

HudTicker::HudTicker() : m_hud(&World::current().hud()) {
    m_hud->Register(this);
}

HudTicker::~HudTicker() {
    if (m_hud)
        m_hud->Unregister(this);
}

}  // namespace kunai
