#pragma once

#include "game/core/enums.h"

namespace kunai {

// What a model's event receiver reports to: the unit whose model raised the event.
class AnimatorEventListener {
  public:
    virtual ~AnimatorEventListener() = default;
    virtual void OnAnimatorEvent(AnimatorEvent animatorEvent) = 0;
};

}  // namespace kunai
