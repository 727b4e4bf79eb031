#pragma once

#include <string_view>

namespace kunai {

// Receives the named events of the clips an animation player plays, at their authored moments.
class AnimationEventListener {
  public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(std::string_view eventName) = 0;
};

}  // namespace kunai
