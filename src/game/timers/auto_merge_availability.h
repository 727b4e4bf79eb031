#pragma once

namespace kunai {

// Automatic merging is offered and pairs ninjas from its first stage on, once the tutorial has reached
// its merge step.
bool IsAutoMergeAvailable();
// A spell of automatic merging runs; none before the timers exist.
bool IsAutoMergeRunning();

}  // namespace kunai
