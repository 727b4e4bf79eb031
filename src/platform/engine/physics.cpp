/*
 * Two lists hold the registered colliders and bodies; Step walks them by index and compacts them
 * only at its end. MoveBody adds gravity, cuts the move into parts and after a part asks
 * SolidContact for ground or, if the body's own collider is a trigger, has TouchTrigger report
 * overlaps. TouchTrigger records pairs in m_touchingNow, which Step swaps with m_touching so that
 * the next step can tell a new overlap from a continuing one. Raycast is separate: one pass over
 * the colliders that changes nothing.
 */
#include "platform/engine/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/collider.h"
#include "platform/engine/falling_body.h"
#include "platform/engine/scene_object.h"

namespace kunai {
namespace {

constexpr int kMostSubSteps = 32;

// The longest sub-step a body may take: half its smallest measure, so that it cannot pass a collider
// of its own size between two tests.
float SubStepLength(const Collider* collider) {
    if (!collider)
        return 0.5f;
    const ColliderShape& shape = collider->shape();
    const float smallest = shape.kind == ColliderShape::Kind::Box
                               ? std::min({shape.size.x, shape.size.y, shape.size.z})
                               : 2 * shape.radius;
    // The floor keeps a flat or zero-sized shape from giving a zero divisor in MoveBody: a 1 × 0.2
    // × 1 box gives 0.1, a 1 × 0 × 1 box gives 0.05.
    return std::max(0.05f, smallest * 0.5f);
}

}  // namespace

std::uint64_t Physics::Add(Collider& collider) {
    m_colliders.Add(&collider);
    return m_nextSerial++;
}

void Physics::Remove(Collider& collider) {
    m_colliders.Remove(&collider);
}

void Physics::Add(FallingBody& body) {
    m_bodies.Add(&body);
}

void Physics::Remove(FallingBody& body) {
    m_bodies.Remove(&body);
}

void Physics::Step(float deltaTime) {
    // Clearing a hash set wipes all its buckets, even when it holds nothing.
    if (!m_touchingNow.empty())
        m_touchingNow.clear();
    // Index loops: listeners may create or destroy colliders and bodies while we walk the lists.
    for (std::size_t i = 0; i < m_bodies.size(); ++i)
        if (FallingBody* body = m_bodies[i]; body && body->sceneObject().activeInHierarchy())
            MoveBody(*body, deltaTime);
    for (std::size_t i = 0; i < m_colliders.size(); ++i)
        if (Collider* trigger = m_colliders[i]; trigger && trigger->isTrigger() && trigger->listener())
            TouchTrigger(*trigger);
    std::swap(m_touching, m_touchingNow);
    m_colliders.Compact();
    m_bodies.Compact();
}

void Physics::MoveBody(FallingBody& body, float deltaTime) {
    if (body.isResting() || deltaTime <= 0)
        return;
    Transform& transform = body.sceneObject().transform();
    Collider* collider = body.sceneObject().GetComponent<Collider>();
    body.SetVelocity(body.velocity() + body.gravity() * deltaTime);
    const Vector3 move = body.velocity() * deltaTime;
    // A move of 1.2 with a part length of 0.25 gives 4.8, rounded up to 5 parts of 0.24. The lower
    // bound of 1 keeps a zero move from dividing by zero below.
    const int steps =
        std::clamp(static_cast<int>(std::ceil(move.Length() / SubStepLength(collider))), 1, kMostSubSteps);
    for (int step = 0; step < steps; ++step) {
        const Vector3 before = transform.position();
        transform.SetPosition(before + move / static_cast<float>(steps));
        if (!collider || !collider->isLive())
            continue;
        if (collider->isTrigger()) {
            if (collider->listener())
                TouchTrigger(*collider);
            if (!collider->isLive())
                return;  // the listener removed the body
            continue;
        }
        if (Collider* ground = SolidContact(*collider)) {
            // Back to where this part began, so the body rests up to one part short of the ground.
            // Its state is settled before OnLanded, and nothing here touches the body after that
            // call.
            transform.SetPosition(before);
            body.SetVelocity({});
            body.SetResting(true);
            if (collider->listener())
                collider->listener()->OnLanded(*ground);
            return;
        }
    }
}

// Callers check first that the trigger has a listener; here it is tested again only after a call
// to it, which may have removed it.
void Physics::TouchTrigger(Collider& trigger) {
    if (!trigger.isLive())
        return;
    for (std::size_t i = 0; i < m_colliders.size(); ++i) {
        Collider* other = m_colliders[i];
        if (!other || other == &trigger || !other->isLive() || !trigger.Overlaps(*other))
            continue;
        const auto pair = std::make_pair(trigger.serial(), other->serial());
        // The insert must come first: a pair that is still touching is not reported again but has
        // to be recorded, or the next step would take it for new.
        if (!m_touchingNow.insert(pair).second || m_touching.contains(pair))
            continue;
        trigger.listener()->OnTriggerEnter(*other);
        if (!trigger.isLive() || !trigger.listener())
            return;
    }
}

Collider* Physics::SolidContact(const Collider& moving) const {
    for (Collider* other : m_colliders)
        if (other && other != &moving && !other->isTrigger() && other->isLive() && moving.Overlaps(*other))
            return other;
    return nullptr;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           std::string_view layer) const {
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3{})
        return std::nullopt;
    std::optional<RaycastHit> nearest;
    for (Collider* collider : m_colliders) {
        if (!collider || collider->sceneObject().layer() != layer || !collider->isLive())
            continue;
        const std::optional<float> distance = collider->RayDistance(origin, unit);
        // On equal distances the collider registered first wins.
        if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance))
            continue;
        nearest = RaycastHit{collider, &collider->sceneObject(), origin + unit * *distance, *distance};
    }
    return nearest;
}

}  // namespace kunai
