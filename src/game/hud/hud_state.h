#pragma once

namespace kunai {

struct GameSnapshot;

// Fills the HUD part of a snapshot: open popups, named texts (unless left out), the buttons a finger
// could press (unless left out), the hire gauge, the field's limit and the ninjas on it. Leaves it
// empty while the HUD controller does not exist yet.
void ReadHudState(GameSnapshot& snapshot, bool texts = true, bool buttons = true);

}  // namespace kunai
