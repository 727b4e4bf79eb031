#pragma once

namespace kunai {

struct GameSnapshot;

// Fills the HUD part of a snapshot: open popups, named texts, the buttons a finger could press, the
// hire gauge, the field's limit and the ninjas on it. Leaves it empty while the HUD controller does
// not exist yet.
void ReadHudState(GameSnapshot& snapshot);

}  // namespace kunai
