#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.h"
#include "game/core/enums.h"
#include "game/save/insertion_map.h"
#include "game/save/relic_info.h"
#include "game/save/user_data.h"
#include "platform/engine/singleton.h"
#include "platform/engine/vector3.h"
#include "platform/services/device.h"

namespace kunai {

class PreferenceStore;
class SaveLimits;
class SaveReader;

// The player's progress and its save: the only owner of the progress. Record operations change
// `userData` and Save() it without a flush; key operations rewrite their own key and flush.
class UserDataManager : public ManagerSingleton<UserDataManager> {
  public:
    using DropBoxEntry = InsertionMap<int, Vector3>;  // box id → position, one entry
    using DropBoxMap = InsertionMap<int, DropBoxEntry>;

    static constexpr std::string_view key = build_settings::kSaveKey;

    void Load(std::function<void()> complete) override;
    void Update() override;
    void OnDestroyed() override;

    // Writes "GameData" from `userData`, without a flush.
    void Save();
    void LoadDropBox();
    void LoadBossBox();
    void LoadShopAdsTime();
    void LoadRelicNew();
    void LoadRewardGetStage();

    float CurrentGold() const { return userData.currentGold; }
    float CurrentDiamond() const { return userData.currentDiamond; }
    int OpenStage() const { return userData.openStage; }
    int PlayStage() const { return userData.playStage; }
    int NinjaHireLevel() const { return m_ninjaHireLevel; }
    int NinjaNewLevel() const { return m_ninjaNewLevel; }
    int SkillNewLevel() const { return m_skillNewLevel; }
    int OpenRelicSlotLastIndex() const { return m_openRelicSlotLastIndex; }
    int NewStageNo() const { return m_newStageNo; }
    // The highest stage whose first win has been reported.
    int ClearStageNo() const { return m_clearStageNo; }
    TutorialType Tutorial() const { return m_tutorial; }
    WallTicks FreeBoxOpenTime() const { return m_freeBoxOpenTime; }
    WallTicks FreeShopDiaTime() const { return m_freeShopDiaTime; }
    WallTicks FreeShopGoldTime() const { return m_freeShopGoldTime; }
    const DropBoxMap& DropBoxs() const { return DropBox; }
    const std::vector<int>& BossBoxIds() const { return bossBoxIds; }
    const std::vector<int>& RewardGetStages() const { return rewardGetStages; }
    const std::vector<RelicInfo>& Relic() const { return m_relic; }
    const std::vector<int>& BossAlerts() const { return bossAlerts; }
    void SetBossAlerts(std::vector<int> stages) { bossAlerts = std::move(stages); }

    void AddGold(float addGold);
    void AddDiamond(float addDiamond);
    bool UseGold(float useGold, bool isRefreshText);
    bool UseDiamond(int useDiamond, bool isRefreshText);
    // Price type 2 is gold, 1 diamonds; any other type cannot be paid with currency.
    bool CheckCurrentPrice(int type, float price) const;

    // Level 1 when the kind was never bought.
    int GetUpgradeItemLevel(UpgradeDef upgradeType) const;
    void SaveUpgradeLevel(UpgradeDef upgradeType, int level);

    const RelicInfo* GetRelicInfo(RelicDef relicType) const;
    void SaveRelicPiece(RelicDef relicType, int piece);
    // Raises an owned kind one level and spends the pieces the new level's row asks for.
    void SaveRelicUpgrade(RelicDef relicType);
    void SaveRelicEquip(RelicDef relicType, int slot);
    void SaveRelicUnEquip(RelicDef relicType);
    bool IsNewRelic(RelicDef relicDef) const;
    void AddRelicNew(RelicDef relicDef);

    void SetOpenStage(int stageNo);
    void SetPlayStage(int stageNo);
    void SaveStageInfo(int stageNo, int waveNo);
    // 0 when the stage was never played.
    int GetWaveNo(int stageNo) const;
    void SaveNewStageNo();
    void SaveClearStageNo(int stageNo);
    bool IsRewardGet(int stageNo) const;
    void SaveRewardGetStage(int stageNo);

    void SaveNinja(std::vector<int> currentNinja);
    std::vector<int> GetNinja(int stageNo) const;

    void AddDropBox(int id, int boxId, Vector3 pos);
    void RemoveDropBox(int id);
    int GetDropBoxLastKey() const { return static_cast<int>(DropBox.size()); }
    // None when no box is stored under that key.
    const DropBoxEntry* GetDropBoxData(int dropBoxKey) const { return DropBox.Find(dropBoxKey); }

    void SaveBossBoxId(int boxId);
    void DeleteBossBox();

    void SaveHireLevel(int level);
    void SaveNinjaNewLevel(int level);
    void SaveSkillNewLevel(int level);
    void SaveOpenRelicSlot(int slot);
    void SaveTutorial(TutorialType type);

    // The leave time of a stage for the offline earnings: now when never written, 0 once claimed.
    WallTicks GetOfflineTime(int stageNo) const;
    void SaveOfflineTime(int stageNo, WallTicks ticks);

    void SaveFreeBoxTime(bool setTimeManager);
    void SaveFreeAdsDiaCoolTime(bool setTimeManager);
    void SaveFreeAdsGoldCoolTime(bool setTimeManager);

    // The ad test mode: 1 = every rewarded video pays at once. Not saved, off at every start; only the
    // developer data panel switches it.
    int AdsTest = 0;

  private:
    // The reads of Load, each by the one rule of SaveReader; a bad list is written again from the pieces
    // that could be read.
    void LoadRecord(SaveReader& save, const SaveLimits& limits);
    void ReadUpgrade(SaveReader& save, const SaveLimits& limits);
    void ReadStageInfo(SaveReader& save, const SaveLimits& limits);
    void ReadNinja(SaveReader& save, const SaveLimits& limits);
    void ReadRelic(SaveReader& save, const SaveLimits& limits);
    void ReadRelicNew(SaveReader& save, const SaveLimits& limits);
    void ReadRewardGetStage(SaveReader& save, const SaveLimits& limits);
    void ReadDropBox(SaveReader& save, const SaveLimits& limits);
    void ReadBossBox(SaveReader& save, const SaveLimits& limits);
    void ReadOfflineTimes(SaveReader& save);
    // Reads a date-time key; an absent or bad one becomes now, written at once.
    WallTicks LoadTime(SaveReader& save, const char* timeKey);
    void SaveTime(const std::string& timeKey, WallTicks& field, float coolSeconds, bool withCoolDown);
    void SaveInt(std::string_view intKey, int& field, int value);
    // Sets a text key and flushes the store.
    void WriteKey(const std::string& textKey, std::string value);

    void WriteUpgrade();
    void WriteStageInfo();
    void WriteNinja();
    void WriteRelic();
    void WriteRelicNew();
    void WriteRewardGetStage();
    void WriteDropBox();
    void WriteBossBoxIds();

    static PreferenceStore& Store();
    static WallTicks Now();

    UserData userData;
    InsertionMap<UpgradeDef, int> UpgradeLevel;
    InsertionMap<int, int> StageInfo;
    InsertionMap<int, std::vector<int>> ninja;
    std::vector<RelicInfo> m_relic;
    std::vector<RelicDef> RelicNew;
    DropBoxMap DropBox;
    std::vector<int> bossBoxIds;
    std::vector<int> rewardGetStages;
    int m_openRelicSlotLastIndex = 0;
    int m_ninjaHireLevel = 1;
    int m_ninjaNewLevel = 1;
    int m_skillNewLevel = 0;
    int m_newStageNo = 1;
    int m_clearStageNo = 0;
    TutorialType m_tutorial = TutorialType::None;
    WallTicks m_freeBoxOpenTime = 0;
    WallTicks m_freeShopDiaTime = 0;
    WallTicks m_freeShopGoldTime = 0;
    std::vector<int> bossAlerts;

    bool m_loaded = false;  // only the loaded instance stamps the leave time
    double m_flushTimer = 0;
};

}  // namespace kunai
