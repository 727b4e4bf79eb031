/*
 * Enters the body in the current world's physics on creation and leaves that same physics on
 * destruction.
 */
#include "platform/engine/falling_body.h"

#include "platform/engine/physics.h"
#include "platform/engine/world.h"

namespace kunai {

void FallingBody::OnCreate() {
    m_physics = &World::current().physics();
    m_physics->Add(*this);
}

void FallingBody::OnDestroyed() {
    if (m_physics)
        m_physics->Remove(*this);
    m_physics = nullptr;
}

}  // namespace kunai
