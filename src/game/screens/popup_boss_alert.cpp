/*
 * Announces the boss of the played stage, then starts its enemy waves. OpenPopup fills the panel
 * and launches the CloseAfterIntro sequence; the back key can cut that short. Either way the waves
 * start, the wave panel is drawn and the popup closes, with m_wavesStarted telling Back() whether
 * the sequence has already done the first step.
 */
#include "game/screens/popup_boss_alert.h"

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/game_manager.h"
#include "game/hud/layout/layout_values.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup_ninja_new.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/widget.h"

namespace kunai {
namespace {

// Length of the popup's intro clip "UI_BossInfoPopup_Intro_01".
constexpr double kIntroSeconds = 2.0;

}  // namespace

void Popup_BossAlert::OnCreate() {
    popupType = UIPopup::BossAlert;
    Popup::OnCreate();
}

void Popup_BossAlert::OpenPopup(const PopupParameters&) {
    stageNo = UserDataManager::instance()->PlayStage();
    UIManager& ui = *UIManager::instance();
    // A new-ninja popup still on screen is settled through its own reward handler before this one
    // is filled.
    if (auto* ninjaNew = dynamic_cast<Popup_NinjaNew*>(ui.popup(UIPopup::NinjaNew));
        ninjaNew && ninjaNew->isShown())
        ninjaNew->Reward_OnClick();
    const DataManager& data = *DataManager::instance();
    const StageData* boss = data.GetBossStageData(stageNo);
    m_preview.Clear();
    ShowPart(panel(), "reward", false);
    if (boss && boss->RewardType != static_cast<int>(RewardType::None)) {
        const auto type = static_cast<RewardType>(boss->RewardType);
        ShowPart(panel(), "reward", true);
        Part<Image>(panel(), "image_RewardType").sprite = RewardTypeIcon(type);
        // A box is its icon: its amount is the box's id, not a count.
        Text& reward = Part<Text>(panel(), "text_Reward");
        reward.SetActive(type != RewardType::Box);
        reward.text = Function::ConvertQuantity(boss->RewardAmount);
        const EnemyData* enemy = data.GetEnemyData(boss->EnemyBossLevel, true);
        if (Text* name = panel().Find<Text>("text_BossName"); enemy && name)
            name->text = enemy->Name[static_cast<std::size_t>(GameManager::instance()->languageType())];
        if (enemy)
            m_preview.Show(sceneObject(), Part(panel(), "tr_Boss"), enemy->Prefab,
                           layout_values::kBossPreviewScale);
    }
    m_wavesStarted = false;
    // A sequence left from an earlier opening would start the waves a second time and close the
    // popup too soon.
    m_closeSequence.Stop();
    m_closeSequence = StartSequence(CloseAfterIntro());
}

// Counted from the opening, the waves start at 2.0 s, the wave panel is drawn at 2.1 s and the
// popup closes at 2.3 s.
Sequence Popup_BossAlert::CloseAfterIntro() {
    co_await WaitGame(kIntroSeconds);
    StartWaves();
    co_await WaitGame(0.1);
    DrawWavePanel();
    co_await WaitGame(0.2);
    Close();
}

// Pressed at 1.5 s, this starts the waves itself; pressed at 2.05 s, it only draws the panel and
// closes.
bool Popup_BossAlert::Back() {
    // The waves start once, whether the intro had got there or not.
    if (!m_wavesStarted)
        StartWaves();
    DrawWavePanel();
    Close();
    return true;
}

void Popup_BossAlert::StartWaves() {
    // Set here rather than in the callers, so that the intro and the back key share one record.
    m_wavesStarted = true;
    const std::vector<StageData>* rows = DataManager::instance()->GetStageDatas(stageNo);
    UIManager::instance()->InitWaveInfo(rows ? static_cast<int>(rows->size()) : 0, false);
    GameManager::instance()->StartCreateEnemyWave();
}

void Popup_BossAlert::DrawWavePanel() {
    const GameManager& game = *GameManager::instance();
    UIManager& ui = *UIManager::instance();
    // At wave 3, waves 1 and 2 are marked completed and 3 as playing; at wave 1 the loop does
    // nothing.
    for (int wave = 1; wave < game.WaveNo(); ++wave)
        ui.SetWaveInfo(wave, false, WaveInfoType::completed);
    ui.SetWaveInfo(game.WaveNo(), game.BossStage(), WaveInfoType::Play);
}

}  // namespace kunai
