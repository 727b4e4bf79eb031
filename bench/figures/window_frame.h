#pragma once

namespace kunai::bench {

// Seconds per frame of the window's drawing with the software renderer into a `width` × `height`
// surface: the busy demo battle (30 ninjas, 10 enemies and a boss, projectiles, effects), the
// battlefield HUD and the upgrade popup with its list, moving with the time. The median of `runs` runs
// of `frames` frames; negative when no renderer can be made.
double WindowFrameSeconds(int width, int height, int frames, int runs);
// The floor: the same surface cleared and one whole frame copied onto it.
double ClearAndCopySeconds(int width, int height, int frames, int runs);

}  // namespace kunai::bench
