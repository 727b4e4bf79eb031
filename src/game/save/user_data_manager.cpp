#include "game/save/user_data_manager.h"

#include <algorithm>

#include "game/core/csv/csv_cell.h"
#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/save/save_text.h"
#include "game/save/user_data_codec.h"
#include "game/timers/time_manager.h"
#include "platform/engine/log.h"
#include "platform/store/preference_store.h"

namespace kunai {
namespace {

constexpr const char* kGameData = "GameData";
constexpr const char* kUpgrade = "Upgrade";
constexpr const char* kStageInfo = "StageInfo";
constexpr const char* kNinja = "Ninja";
constexpr const char* kRelic = "Relic";
constexpr const char* kRelicNew = "RelicNew";
constexpr const char* kRewardGetStage = "RewardGetStage";
constexpr const char* kFreeBoxTime = "FreeBoxTime";
// The shop cool-downs are always keyed with the constant 0.
constexpr const char* kFreeAdsDiaCoolTime = "FreeAdsDiaCoolTime_0";
constexpr const char* kFreeAdsGoldCoolTime = "FreeAdsGoldCoolTime_0";
constexpr const char* kRelicSlot = "RelicSlot";
constexpr const char* kHireLevel = "HireLevel";
constexpr const char* kNinjaNewLevel = "NinjaNewLevel";
constexpr const char* kSkillNewLevel = "SkillNewLevel";
constexpr const char* kNewStageNo = "NewStageNo";
constexpr const char* kClearStageNo = "ClearStageNo";
constexpr const char* kTutorial = "Tutorial";
// The unflushed record reaches the disk at least this often while the game runs.
constexpr double kFlushIntervalSeconds = 1.0;

std::string StageKey(const char* prefix, int stageNo) {
    return prefix + std::to_string(stageNo);
}

// Reads the first `count` fields of a list piece as integers; false, with a reason, when there are
// fewer fields or one is not a number.
bool ReadInts(std::string_view piece, std::size_t count, std::vector<int>& out, std::string& reason) {
    const std::vector<std::string_view> fields = SplitPieces(piece, ':');
    if (fields.size() < count) {
        reason = "piece \"" + std::string(piece) + "\" has too few fields";
        return false;
    }
    out.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<std::int32_t> number = ParseInt32(fields[i]);
        if (!number) {
            reason = "piece \"" + std::string(piece) + "\" has a field that is not a number";
            return false;
        }
        out.push_back(*number);
    }
    return true;
}

template <class Element, class Format>
std::string JoinList(const std::vector<Element>& list, Format format) {
    std::string text;
    for (const Element& element : list)
        text += format(element) + "&";
    return text;
}

}  // namespace

PreferenceStore& UserDataManager::Store() {
    return World::current().store();
}

WallTicks UserDataManager::Now() {
    return World::current().device().Now();
}

void UserDataManager::KeepBadValue(const std::string& badKey, std::string value, std::string_view reason) {
    Store().Quarantine({badKey, std::move(value), std::string(reason), Now()});
    Log::Warning("save value " + badKey + " is unreadable (" + std::string(reason) +
                 "); kept aside, going on with what could be read");
}

void UserDataManager::ReadList(const std::string& listKey,
                               const std::function<bool(std::string_view, std::string&)>& read) {
    const std::string text = Store().GetString(listKey);
    std::string firstReason;
    for (std::string_view piece : SplitPieces(text, '&')) {
        std::string reason;
        if (!piece.empty() && !read(piece, reason) && firstReason.empty())
            firstReason = reason;
    }
    if (!firstReason.empty())
        KeepBadValue(listKey, text, firstReason);
}

void UserDataManager::Load(std::function<void()> complete) {
    m_loaded = true;
    PreferenceStore& store = Store();

    const std::string gameData = store.GetString(kGameData);
    std::string reason;
    if (gameData.empty() || !DecodeUserData(gameData, key, userData, reason)) {
        if (!gameData.empty())
            KeepBadValue(kGameData, gameData, reason);
        userData = UserData{.openStage = 1, .currentGold = 100, .currentDiamond = 0, .playStage = 1};
        Save();
    }

    std::vector<int> ints;
    UpgradeLevel.clear();
    ReadList(kUpgrade, [&](std::string_view piece, std::string& why) {
        if (!ReadInts(piece, 2, ints, why))
            return false;
        UpgradeLevel.Set(static_cast<UpgradeDef>(ints[0]), ints[1]);
        return true;
    });
    StageInfo.clear();
    ReadList(kStageInfo, [&](std::string_view piece, std::string& why) {
        if (!ReadInts(piece, 2, ints, why))
            return false;
        StageInfo.Set(ints[0], ints[1]);
        return true;
    });
    ninja.clear();
    ReadList(kNinja, [&](std::string_view piece, std::string& why) {
        if (!ReadInts(piece, SplitPieces(piece, ':').size(), ints, why))
            return false;
        ninja.Set(ints[0], std::vector<int>(ints.begin() + 1, ints.end()));
        return true;
    });
    m_relic.clear();
    ReadList(kRelic, [&](std::string_view piece, std::string& why) {
        if (!ReadInts(piece, 4, ints, why))
            return false;
        m_relic.push_back({static_cast<RelicDef>(ints[0]), ints[1], ints[2], ints[3]});
        return true;
    });
    LoadDropBox();

    m_openRelicSlotLastIndex = store.GetInt(kRelicSlot, 0);
    m_ninjaHireLevel = store.GetInt(kHireLevel, 1);
    m_ninjaNewLevel = store.GetInt(kNinjaNewLevel, 1);
    m_skillNewLevel = store.GetInt(kSkillNewLevel, 0);
    m_newStageNo = store.GetInt(kNewStageNo, 1);
    // Saves from before this key: every stage below the open one has been won.
    m_clearStageNo = store.GetInt(kClearStageNo, userData.openStage - 1);
    m_freeBoxOpenTime = LoadTime(kFreeBoxTime);
    LoadShopAdsTime();
    m_tutorial = static_cast<TutorialType>(store.GetInt(kTutorial, 0));
    LoadBossBox();
    LoadRelicNew();
    LoadRewardGetStage();
    FitToTables();
    bossAlerts.clear();
    complete();
}

WallTicks UserDataManager::LoadTime(const std::string& timeKey) {
    const std::string text = Store().GetString(timeKey);
    if (const std::optional<WallTicks> ticks = ParseTicks(text))
        return *ticks;
    if (!text.empty())
        KeepBadValue(timeKey, text, "not a date-time");
    WallTicks now = 0;
    SaveTime(timeKey, now, 0, false);
    return now;
}

void UserDataManager::LoadShopAdsTime() {
    m_freeShopDiaTime = LoadTime(kFreeAdsDiaCoolTime);
    m_freeShopGoldTime = LoadTime(kFreeAdsGoldCoolTime);
}

void UserDataManager::LoadDropBox() {
    DropBox.clear();
    // Boxes are renumbered 1 … n in stored order, so the keys are always exactly 1 to the count and
    // the next free key is the count plus one.
    std::vector<int> ints;
    ReadList(StageKey("DropBox_", userData.playStage), [&](std::string_view piece, std::string& why) {
        const std::vector<std::string_view> fields = SplitPieces(piece, ':');
        if (!ReadInts(piece, fields.size() < 5 ? 5 : 2, ints, why))
            return false;
        float position[3];
        for (int i = 0; i < 3; ++i) {
            const std::optional<float> value = ParseFloat(fields[2 + i]);
            if (!value) {
                why = "piece \"" + std::string(piece) + "\" has a field that is not a number";
                return false;
            }
            position[i] = *value;
        }
        DropBoxEntry entry;
        entry.Set(ints[1], Vector3(position[0], position[1], position[2]));
        DropBox.Set(static_cast<int>(DropBox.size()) + 1, std::move(entry));
        return true;
    });
}

std::vector<int> UserDataManager::ReadIntList(const std::string& listKey) {
    std::vector<int> list;
    ReadList(listKey, [&](std::string_view piece, std::string& why) {
        const std::optional<std::int32_t> number = ParseInt32(piece);
        if (!number) {
            why = "piece \"" + std::string(piece) + "\" is not a number";
            return false;
        }
        list.push_back(*number);
        return true;
    });
    return list;
}

void UserDataManager::LoadBossBox() {
    bossBoxIds = ReadIntList(StageKey("BossBoxIds_", userData.playStage));
}

void UserDataManager::LoadRelicNew() {
    RelicNew.clear();
    for (int kind : ReadIntList(kRelicNew))
        RelicNew.push_back(static_cast<RelicDef>(kind));
}

void UserDataManager::LoadRewardGetStage() {
    rewardGetStages = ReadIntList(kRewardGetStage);
}

void UserDataManager::Update() {
    if (!m_loaded)
        return;
    m_flushTimer += World::current().clock().realDeltaTime;
    if (m_flushTimer < kFlushIntervalSeconds)
        return;
    m_flushTimer = 0;
    if (Store().HasPendingChanges())
        Store().Flush();
}

void UserDataManager::OnDestroyed() {
    // The leave time of the play stage, for the offline earnings; the world's teardown flushes it.
    if (m_loaded)
        Store().SetString(StageKey("OfflineTime_", userData.playStage), std::to_string(Now()));
    ManagerSingleton<UserDataManager>::OnDestroyed();
}

void UserDataManager::Save() {
    World::current().events().Post(UserDataSaved{});
    Store().SetString(kGameData, EncodeUserData(userData, key));
}

void UserDataManager::WriteKey(const std::string& textKey, std::string value) {
    Store().SetString(textKey, std::move(value));
    Store().Flush();
}

void UserDataManager::AddGold(float addGold) {
    userData.currentGold += addGold;
    Save();
}

void UserDataManager::AddDiamond(float addDiamond) {
    userData.currentDiamond += addDiamond;
    Save();
}

bool UserDataManager::UseGold(float useGold, bool isRefreshText) {
    if (userData.currentGold < useGold)
        return false;
    userData.currentGold -= useGold;
    Save();
    if (isRefreshText)
        World::current().events().Post(WalletChanged{ItemType::Gold});
    return true;
}

bool UserDataManager::UseDiamond(int useDiamond, bool isRefreshText) {
    if (userData.currentDiamond < static_cast<float>(useDiamond))
        return false;
    userData.currentDiamond -= static_cast<float>(useDiamond);
    Save();
    if (isRefreshText)
        World::current().events().Post(WalletChanged{ItemType::Diamond});
    return true;
}

bool UserDataManager::CheckCurrentPrice(int type, float price) const {
    if (type == 2)
        return price <= userData.currentGold;
    if (type == 1)
        return price <= userData.currentDiamond;
    return false;
}

int UserDataManager::GetUpgradeItemLevel(UpgradeDef upgradeType) const {
    const int* level = UpgradeLevel.Find(upgradeType);
    return level ? *level : 1;
}

void UserDataManager::SaveUpgradeLevel(UpgradeDef upgradeType, int level) {
    UpgradeLevel.Set(upgradeType, level);
    WriteUpgrade();
}

void UserDataManager::WriteUpgrade() {
    std::string text;
    UpgradeLevel.ForEach([&](UpgradeDef kind, int level) {
        text += std::to_string(static_cast<int>(kind)) + ":" + std::to_string(level) + "&";
    });
    WriteKey(kUpgrade, std::move(text));
}

const RelicInfo* UserDataManager::GetRelicInfo(RelicDef relicType) const {
    const auto it = std::find_if(m_relic.begin(), m_relic.end(),
                                 [&](const RelicInfo& info) { return info.Type == relicType; });
    return it == m_relic.end() ? nullptr : &*it;
}

void UserDataManager::SaveRelicPiece(RelicDef relicType, int piece) {
    if (RelicInfo* info = const_cast<RelicInfo*>(GetRelicInfo(relicType)))
        info->piece += piece;
    else
        m_relic.push_back({relicType, 1, piece, 0});
    WriteRelic();
}

void UserDataManager::SaveRelicUpgrade(RelicDef relicType) {
    if (RelicInfo* info = const_cast<RelicInfo*>(GetRelicInfo(relicType))) {
        ++info->level;
        if (const RelicData* row = DataManager::instance()->GetRelicItem(relicType, info->level))
            info->piece -= row->Piece;
        else
            Log::Warning("no relic row for kind " + std::to_string(static_cast<int>(relicType)) + " level " +
                         std::to_string(info->level) + ": pieces left as they are");
    }
    WriteRelic();
}

void UserDataManager::SaveRelicEquip(RelicDef relicType, int slot) {
    if (RelicInfo* info = const_cast<RelicInfo*>(GetRelicInfo(relicType)))
        info->equipSlot = slot;
    WriteRelic();
}

void UserDataManager::SaveRelicUnEquip(RelicDef relicType) {
    SaveRelicEquip(relicType, 0);
}

void UserDataManager::WriteRelic() {
    WriteKey(kRelic, JoinList(m_relic, [](const RelicInfo& info) {
                 return std::to_string(static_cast<int>(info.Type)) + ":" + std::to_string(info.level) + ":" +
                        std::to_string(info.piece) + ":" + std::to_string(info.equipSlot);
             }));
}

bool UserDataManager::IsNewRelic(RelicDef relicDef) const {
    return std::find(RelicNew.begin(), RelicNew.end(), relicDef) == RelicNew.end();
}

void UserDataManager::AddRelicNew(RelicDef relicDef) {
    if (IsNewRelic(relicDef))
        RelicNew.push_back(relicDef);
    WriteRelicNew();
}

void UserDataManager::WriteRelicNew() {
    WriteKey(kRelicNew,
             JoinList(RelicNew, [](RelicDef kind) { return std::to_string(static_cast<int>(kind)); }));
}

void UserDataManager::SetOpenStage(int stageNo) {
    userData.openStage = stageNo;
    Save();
}

void UserDataManager::SetPlayStage(int stageNo) {
    userData.playStage = stageNo;
    Save();
}

void UserDataManager::SaveStageInfo(int stageNo, int waveNo) {
    StageInfo.Set(stageNo, waveNo);
    WriteStageInfo();
}

void UserDataManager::WriteStageInfo() {
    std::string text;
    StageInfo.ForEach(
        [&](int stage, int wave) { text += std::to_string(stage) + ":" + std::to_string(wave) + "&"; });
    WriteKey(kStageInfo, std::move(text));
}

int UserDataManager::GetWaveNo(int stageNo) const {
    const int* wave = StageInfo.Find(stageNo);
    return wave ? *wave : 0;
}

void UserDataManager::SaveNewStageNo() {
    SaveInt(kNewStageNo, m_newStageNo, userData.playStage);
}

void UserDataManager::SaveClearStageNo(int stageNo) {
    SaveInt(kClearStageNo, m_clearStageNo, stageNo);
}

bool UserDataManager::IsRewardGet(int stageNo) const {
    return std::find(rewardGetStages.begin(), rewardGetStages.end(), stageNo) != rewardGetStages.end();
}

void UserDataManager::SaveRewardGetStage(int stageNo) {
    if (!IsRewardGet(stageNo))
        rewardGetStages.push_back(stageNo);
    WriteRewardGetStage();
}

void UserDataManager::WriteRewardGetStage() {
    std::string text = JoinList(rewardGetStages, [](int stage) { return std::to_string(stage); });
    Log::Info("SaveRewardGetStage data : " + text);
    WriteKey(kRewardGetStage, std::move(text));
}

void UserDataManager::SaveNinja(std::vector<int> currentNinja) {
    ninja.Set(0, std::move(currentNinja));
    WriteNinja();
}

void UserDataManager::WriteNinja() {
    std::string text;
    ninja.ForEach([&](int ninjaKey, const std::vector<int>& levels) {
        text += std::to_string(ninjaKey);
        for (int level : levels) {
            text += ':';
            text += std::to_string(level);
        }
        text += "&";
    });
    WriteKey(kNinja, std::move(text));
}

std::vector<int> UserDataManager::GetNinja(int stageNo) const {
    const std::vector<int>* levels = ninja.Find(stageNo);
    return levels ? *levels : std::vector<int>();
}

void UserDataManager::AddDropBox(int id, int boxId, Vector3 pos) {
    // A key in use would lose the box lying there; the newer box replaces it, and the slip is logged.
    if (DropBox.Contains(id))
        Log::Warning("drop-box key " + std::to_string(id) + " is already in use; the new box replaces it");
    DropBoxEntry entry;
    entry.Set(boxId, pos);
    DropBox.Set(id, std::move(entry));
    WriteDropBox();
}

void UserDataManager::RemoveDropBox(int id) {
    DropBox.Remove(id);
    WriteDropBox();
}

void UserDataManager::WriteDropBox() {
    std::string text;
    DropBox.ForEach([&](int id, const DropBoxEntry& entry) {
        entry.ForEach([&](int boxId, Vector3 pos) {
            text += std::to_string(id) + ":" + std::to_string(boxId) + ":" + FormatPosition(pos.x) + ":" +
                    FormatPosition(pos.y) + ":" + FormatPosition(pos.z) + "&";
        });
    });
    WriteKey(StageKey("DropBox_", userData.playStage), std::move(text));
}

void UserDataManager::SaveBossBoxId(int boxId) {
    bossBoxIds.push_back(boxId);
    WriteBossBoxIds();
}

void UserDataManager::DeleteBossBox() {
    if (!bossBoxIds.empty())
        bossBoxIds.erase(bossBoxIds.begin());
    WriteBossBoxIds();
}

void UserDataManager::WriteBossBoxIds() {
    WriteKey(StageKey("BossBoxIds_", userData.playStage),
             JoinList(bossBoxIds, [](int boxId) { return std::to_string(boxId); }));
}

void UserDataManager::SaveInt(std::string_view intKey, int& field, int value) {
    field = value;
    Store().SetInt(intKey, value);
    Store().Flush();
}

void UserDataManager::SaveHireLevel(int level) {
    SaveInt(kHireLevel, m_ninjaHireLevel, level);
}

void UserDataManager::SaveNinjaNewLevel(int level) {
    SaveInt(kNinjaNewLevel, m_ninjaNewLevel, level);
}

void UserDataManager::SaveSkillNewLevel(int level) {
    SaveInt(kSkillNewLevel, m_skillNewLevel, level);
}

void UserDataManager::SaveOpenRelicSlot(int slot) {
    SaveInt(kRelicSlot, m_openRelicSlotLastIndex, slot);
}

void UserDataManager::SaveTutorial(TutorialType type) {
    m_tutorial = type;
    Store().SetInt(kTutorial, static_cast<int>(type));
    Store().Flush();
}

void UserDataManager::SaveTime(const std::string& timeKey, WallTicks& field, float coolSeconds,
                               bool withCoolDown) {
    field = Now();
    if (withCoolDown)
        field += static_cast<WallTicks>(static_cast<double>(coolSeconds) * kTicksPerSecond);
    WriteKey(timeKey, std::to_string(field));
}

void UserDataManager::SaveFreeBoxTime(bool setTimeManager) {
    SaveTime(kFreeBoxTime, m_freeBoxOpenTime, DataManager::instance()->GenericData().FreeBoxTime,
             setTimeManager);
    if (setTimeManager)
        TimeManager::instance()->SetFreeBoxTime();
}

void UserDataManager::SaveFreeAdsDiaCoolTime(bool setTimeManager) {
    SaveTime(kFreeAdsDiaCoolTime, m_freeShopDiaTime, DataManager::instance()->GenericData().AdsDiaCoolTime,
             setTimeManager);
    if (setTimeManager)
        TimeManager::instance()->SetFreeShopDiaTime();
}

void UserDataManager::SaveFreeAdsGoldCoolTime(bool setTimeManager) {
    SaveTime(kFreeAdsGoldCoolTime, m_freeShopGoldTime, DataManager::instance()->GenericData().AdsGoldCoolTime,
             setTimeManager);
    if (setTimeManager)
        TimeManager::instance()->SetFreeShopGoldTime();
}

}  // namespace kunai
