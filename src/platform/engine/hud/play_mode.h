#pragma once

namespace kunai {

// How a tween or curve animation goes on after reaching its end.
enum class PlayMode { Once = 0, PingPong = 1, Loop = 2 };

}  // namespace kunai
