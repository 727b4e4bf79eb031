#pragma once

#include "game/core/enums.h"
#include "platform/engine/singleton.h"

namespace kunai {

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

  private:
    Sequence LoadGame();

    float m_gameTime = 0;
    kunai::LanguageType LanguageType = LanguageType::En;
    int m_playStage = 1;
    LoadPhase m_loadPhase = LoadPhase::Loading;
    SequenceHandle m_loadGameSequence;
};

}  // namespace kunai
