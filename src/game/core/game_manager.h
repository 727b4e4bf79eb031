#pragma once

#include "game/core/enums.h"
#include "platform/engine/singleton.h"

namespace kunai {

class AI;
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
    int playStage() const { return m_playStage; }
    LoadPhase loadPhase() const { return m_loadPhase; }

    // Stage play (filled in by the stage and wave flow).
    void EnemyDie(AI* ai);
    int EnemyDieCount() const { return m_enemyDieCount; }
    bool NinjaMerge(AI* selectedAI, AI* targetAI);
    // Hires one ninja of the hire level unless the field is full; hiring takes no gold.
    void CreateNinja();
    // Asks the player to confirm the discard of the held ninja.
    void NinjaTrash(AI* selectedAI);
    // The end of a stage's loading: the offline-earnings offer, else what follows it.
    void GetOfflineMoney();
    void StartCreateEnemyWave();
    int WaveMax() const { return m_waveMax; }
    void SetWaveMax(int waveMax) { m_waveMax = waveMax; }
    // Leaves the play stage for stage `moveStage`.
    void StartStageMove(int moveStage);

    // Game-wide values of the owned upgrades and relics.
    void SetCurrentUpgradeData();
    void SetCurrentRelicData();
    void SetAddBossRunTime(const UpgradeData& data);
    void SetUnitMaxCount(const UpgradeData& data);
    void SetBonusGold(const UpgradeData& data);
    void SetBonusDiamond(const UpgradeData& data);
    void SetRelicUpgradeData(RelicDef relicDef);
    float AddBossRunTime() const { return m_addBossRunTime; }
    int BonusGold() const { return m_bonusGold; }
    int BonusDiamond() const { return m_bonusDiamond; }
    int RelicAddGold() const { return m_relicAddGold; }
    int RelicAddDiamondProb() const { return m_relicAddDiamondProb; }
    float HireCostDec() const { return m_hireCostDec; }

  private:
    Sequence LoadGame();
    // The HUD's part of the game load: texts, hire pictures, marks, the cover lifts, the tutorial.
    void RefreshHud();
    // Replaces the three reminders of the last start: noon 1, 3 and 7 days from now.
    void SetLocalPush();

    float m_gameTime = 0;
    kunai::LanguageType LanguageType = LanguageType::En;
    int m_playStage = 1;
    LoadPhase m_loadPhase = LoadPhase::Loading;
    SequenceHandle m_loadGameSequence;
    int m_waveMax = 0;
    int m_enemyDieCount = 0;
    float m_addBossRunTime = 0;
    int m_bonusGold = 0;
    int m_bonusDiamond = 0;
    int m_relicAddGold = 0;
    int m_relicAddDiamondProb = 0;
    float m_hireCostDec = 0;
};

}  // namespace kunai
