#pragma once

#include <optional>

#include "game/core/enums.h"
#include "game/core/tables/stage_data.h"
#include "game/save/game_settings.h"
#include "game/units/relic_table.h"
#include "platform/engine/singleton.h"

namespace kunai {

class AI;
class Behaviour;
class Item_DropBox;
struct RelicData;
struct UpgradeData;

// How far the game start has come.
enum class LoadPhase { Loading, Initialised, Restored, Running };

// Owns the game clock, the display language and the stage being played, and runs the game start.
class GameManager : public ManagerSingleton<GameManager> {
  public:
    void Load(std::function<void()> done) override;
    void FrameBegin() override;

    // The game start, called once by the loading sequencer when every manager has loaded.
    void InitGame();
    // Shows the background of the current play stage.
    void SetStageBg();

    float GameTime() const { return m_gameTime; }
    kunai::LanguageType languageType() const { return LanguageType; }
    // The language the texts show for a settings choice: the device's unless one is chosen.
    static kunai::LanguageType ChosenLanguage(LanguageChoice choice);
    // Every text changes to `language` at once.
    void SetLanguage(kunai::LanguageType language);
    int playStage() const { return m_playStage; }
    LoadPhase loadPhase() const { return m_loadPhase; }

    // The stage and wave flow.
    void StartStage(int stageNo, bool moveStage);
    void StartCreateEnemyWave();
    // Leaves the stage for `moveStage`. A request while a move is under way only changes where that
    // move lands.
    void StartStageMove(int moveStage);
    bool IsStageMoving() const { return m_stageMoveSequence.IsRunning(); }
    // From the game start or a move until the stage-entry chain has started the waves.
    bool IsStageEntering() const { return m_stageEntering; }
    // The owner of the stage's own sequences (wave, spawns, countdown); 0 before the first wave.
    ObjectId StageFlowId() const;
    // Pays the kill and moves the wave on; called once for every enemy killed.
    void EnemyDie(AI* ai);
    // The return check of the stage entry chain: the offline popup, else the boss box, else the boss
    // alert or the first wave.
    void GetOfflineMoney();
    // The stage entry chain after the offline offer: the boss box, else the boss alert or the waves.
    void ContinueStageEntry();
    int EnemyDieCount() const { return m_enemyDieCount; }
    int StageNo() const { return m_stageNo; }
    int WaveNo() const { return m_waveNo; }
    bool BossStage() const { return m_bossStage; }
    int WaveMax() const { return m_waveMax; }
    void SetWaveMax(int waveMax) { m_waveMax = waveMax; }
    const StageData& CurrentStageData() const { return m_stageData; }
    // Seconds left on the boss countdown while it runs.
    std::optional<float> TimeLimitLeft() const { return m_timeLimitLeft; }

    // The army. Hiring takes no gold.
    void CreateNinja();
    bool NinjaMerge(AI* selectedAI, AI* targetAI);
    // Asks the player to confirm the discard of the held ninja.
    void NinjaTrash(AI* selectedAI);
    // From the game start until the saved army is back on the field; meanwhile the field takes no
    // hire, merge or discard.
    bool IsRestoringArmy() const { return m_restoringArmy; }
    // The same for callers that may run without a game start (a HUD or field on its own).
    static bool ArmyBeingRestored() { return IsInstance() && instance()->IsRestoringArmy(); }

    // A tapped field box, once its opening animation has played.
    void BoxOpen(Item_DropBox& box);

    // Game-wide values of the owned upgrades and relics.
    void SetCurrentUpgradeData();
    // A bought level of an upgrade whose value the game manager keeps; the other kinds are left alone.
    void ApplyUpgrade(const UpgradeData& data);
    void SetCurrentRelicData(RelicTable relics = BuiltInRelics());
    void SetAddBossRunTime(const UpgradeData& data);
    void SetUnitMaxCount(const UpgradeData& data);
    void SetBonusGold(const UpgradeData& data);
    void SetBonusDiamond(const UpgradeData& data);
    // The current row of a game-wide relic kind, through its rule's setter.
    void SetRelicUpgradeData(RelicDef relicDef, RelicTable relics = BuiltInRelics());
    void SetRelicAddGold(const RelicData& data);
    void SetRelicAddDiamondProb(const RelicData& data);
    void SetHireCostDec(const RelicData& data);
    void SetHireBoost(const UpgradeData& data);
    void SetCriticalChance(const UpgradeData& data);
    void SetBossFocus(const UpgradeData& data);
    void SetStoredHireCap(const UpgradeData& data);
    float AddBossRunTime() const { return m_addBossRunTime; }
    int BonusGold() const { return m_bonusGold; }
    int BonusDiamond() const { return m_bonusDiamond; }
    int RelicAddGold() const { return m_relicAddGold; }
    int RelicAddDiamondProb() const { return m_relicAddDiamondProb; }
    float HireCostDec() const { return m_hireCostDec; }
    // How much faster the hire gauge fills, by taps and on its own: 1 plus the percents of the hiring
    // relic and the Hire Boost upgrade.
    float HireGaugeFactor() const { return 1.0f + (m_hireRelicPercent + m_hireBoostPercent) / 100.0f; }
    // Percent chance that a ninja's hit is critical and deals double damage (Critical Hit).
    float CriticalChance() const { return m_criticalChance; }
    // Percent more damage every ninja hit deals to a boss (Focus).
    float BossFocusPercent() const { return m_bossFocusPercent; }
    // Full hire gauges kept while the field is full, hired at once as places free up (Hire Gauge Cap).
    int StoredHireCap() const { return m_storedHireCap; }

  private:
    Sequence LoadGame();
    Sequence LoadLocalNinja();
    void CreateEnemyWaveInfo();
    Sequence CreateEnemyWave();
    Sequence LoadEnemyWaveLevel();
    Sequence TimeLimit(float time);
    Sequence StageMove();
    // The owner of the sequences that belong to the stage being played (wave start, spawn waits, the
    // loads after kills, the boss countdown and the restart after the boss escaped): leaving the stage
    // ends them all at once.
    Behaviour& StageFlow();
    void EndStageSequences();
    // The wave is over: the next wave, the boss box or the stage again.
    void WaveCleared();
    void PayKill(AI& ai);
    // Rows of the stage being run.
    int StageRowCount() const;
    // Replaces the three reminders of the last start: noon 1, 3 and 7 days from now.
    void SetLocalPush();

    float m_gameTime = 0;
    kunai::LanguageType LanguageType = LanguageType::En;
    int m_playStage = 1;
    LoadPhase m_loadPhase = LoadPhase::Loading;
    SequenceHandle m_loadGameSequence;
    int m_stageNo = 1;
    int m_waveNo = 0;
    bool m_bossStage = false;
    StageData m_stageData;
    int m_waveMax = 0;
    std::optional<float> m_timeLimitLeft;
    SequenceHandle m_waveSequence;
    SequenceHandle m_timeLimitSequence;
    SequenceHandle m_stageMoveSequence;
    int m_moveStage = 0;
    bool m_stageEntering = false;
    Behaviour* m_stageFlow = nullptr;
    SequenceHandle m_loadLocalNinjaSequence;
    bool m_restoringArmy = false;
    int m_enemyDieCount = 0;
    float m_addBossRunTime = 0;
    int m_bonusGold = 0;
    int m_bonusDiamond = 0;
    int m_relicAddGold = 0;
    int m_relicAddDiamondProb = 0;
    float m_hireCostDec = 0;
    float m_hireRelicPercent = 0;
    float m_hireBoostPercent = 0;
    float m_criticalChance = 0;
    float m_bossFocusPercent = 0;
    int m_storedHireCap = 0;
};

}  // namespace kunai
