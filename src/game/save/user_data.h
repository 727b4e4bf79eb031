#pragma once

namespace kunai {

// The player record, saved encrypted under "GameData"; members in their stored order.
struct UserData {
    int openStage = 1;  // highest unlocked stage
    float currentGold = 0;
    float currentDiamond = 0;
    int playStage = 1;  // stage being played

    bool operator==(const UserData&) const = default;
};

}  // namespace kunai
