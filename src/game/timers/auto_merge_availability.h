#pragma once

namespace kunai {

// Automatic merging is offered and pairs ninjas from its first stage on, once the tutorial has reached
// its merge step.
bool IsAutoMergeAvailable();

}  // namespace kunai
