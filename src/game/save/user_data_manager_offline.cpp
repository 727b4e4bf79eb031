/*
 * Keeps one time per stage as plain decimal text under the stage's own key.
 */
#include <charconv>
#include <string>

#include "game/save/save_keys.h"
#include "game/save/user_data_manager.h"
#include "platform/store/preference_store.h"

namespace kunai {

using save_keys::OfflineKey;

WallTicks UserDataManager::GetOfflineTime(int stageNo) const {
    const std::string text = Store().GetString(OfflineKey(stageNo));
    WallTicks ticks = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    // Text with anything behind the number counts as unreadable too. Falling back to the current
    // time leaves no time away to count.
    if (text.empty() || ec != std::errc() || ptr != end)
        return Now();
    return ticks;
}

void UserDataManager::SaveOfflineTime(int stageNo, WallTicks ticks) {
    WriteKey(OfflineKey(stageNo), std::to_string(ticks));
}

}  // namespace kunai
