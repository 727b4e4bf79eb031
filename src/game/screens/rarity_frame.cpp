/*
 * Maps a relic's rarity to the path of its frame image.
 */
#include "game/screens/rarity_frame.h"

#include <array>

namespace kunai {

std::string RarityFrame(int rarity) {
    static const std::array<const char*, 3> kRarityFrames{"Image/UI/relic_frame_1", "Image/UI/relic_frame_2",
                                                          "Image/UI/relic_frame_3"};
    // Checked before indexing: rarity 2 reads entry 1, while 0 or 4 returns an empty string.
    if (rarity < 1 || rarity > static_cast<int>(kRarityFrames.size()))
        return {};
    return kRarityFrames[static_cast<std::size_t>(rarity - 1)];
}

}  // namespace kunai
