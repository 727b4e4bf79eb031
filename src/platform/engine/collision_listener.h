#pragma once

namespace kunai {

class Collider;

// Told by the physics step about one collider's contacts.
class CollisionListener {
  public:
    virtual ~CollisionListener() = default;
    // Another collider has begun to overlap this trigger volume (once per contact, until they part).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // This collider's falling body came to rest on a solid collider.
    virtual void OnLanded(Collider& /*ground*/) {}
};

}  // namespace kunai
