#pragma once

#include <string>

namespace kunai::save_keys {

inline constexpr const char* kGameData = "GameData";
inline constexpr const char* kUpgrade = "Upgrade";
inline constexpr const char* kStageInfo = "StageInfo";
inline constexpr const char* kNinja = "Ninja";
inline constexpr const char* kRelic = "Relic";
inline constexpr const char* kRelicNew = "RelicNew";
inline constexpr const char* kRewardGetStage = "RewardGetStage";
inline constexpr const char* kFreeBoxTime = "FreeBoxTime";
// The shop cool-downs are always keyed with the constant 0.
inline constexpr const char* kFreeAdsDiaCoolTime = "FreeAdsDiaCoolTime_0";
inline constexpr const char* kFreeAdsGoldCoolTime = "FreeAdsGoldCoolTime_0";
inline constexpr const char* kRelicSlot = "RelicSlot";
inline constexpr const char* kHireLevel = "HireLevel";
inline constexpr const char* kNinjaNewLevel = "NinjaNewLevel";
inline constexpr const char* kSkillNewLevel = "SkillNewLevel";
inline constexpr const char* kNewStageNo = "NewStageNo";
inline constexpr const char* kClearStageNo = "ClearStageNo";
inline constexpr const char* kTutorial = "Tutorial";
// The step of the attack ladders the upgrade levels were bought on; saves from before it have none.
inline constexpr const char* kUpgradeSteps = "UpgradeSteps";
inline constexpr int kUpgradeStepsNow = 2;

// The keys kept per stage: "DropBox_3", "BossBoxIds_3", "OfflineTime_3".
inline std::string DropBoxKey(int stageNo) {
    return "DropBox_" + std::to_string(stageNo);
}
inline std::string BossBoxKey(int stageNo) {
    return "BossBoxIds_" + std::to_string(stageNo);
}
inline std::string OfflineKey(int stageNo) {
    return "OfflineTime_" + std::to_string(stageNo);
}

}  // namespace kunai::save_keys
