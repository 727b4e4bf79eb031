/*
 * Fills one stage cell from the saved progress and the stage's boss row, and answers its two
 * buttons. SetStage does the whole refresh: it hides the optional parts, derives m_type by
 * comparing the stage with the open and the played stage, then shows the parts that fit. The click
 * handlers and OfflineGoldCount work on the stageNo, m_type and bossStageData it leaves behind, so
 * they have nothing to act on before its first call. Collecting a reward ends in SetStage again,
 * which redraws the cell as collected.
 */
#include "game/screens/item_stage.h"

#include <array>

#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/screen_rules.h"
#include "game/screens/screen_widgets.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {

namespace {

constexpr std::array<const char*, 3> kRewardGroups{"rewardType_01", "rewardType_02", "rewardType_03"};

}  // namespace

// The callbacks capture `this`, so the item must stay at its address for as long as the widget and
// its buttons can call them.
Item_Stage::Item_Stage(Widget& widget) : m_widget(widget) {
    m_widget.onShown = [this] { HideAll(); };
    Part<Button>(widget, "Stage").AddListener([this] { Stage_OnClick(); });
    Part<Button>(widget, "RewardGet").AddListener([this] { RewardGet_OnClick(); });
}

void Item_Stage::HideAll() {
    for (const char* part : {"locked", "battle", "clear", "newNotice", "offlineGold"})
        ShowPart(m_widget, part, false);
    for (const char* group : kRewardGroups)
        ShowPart(m_widget, group, false);
}

void Item_Stage::SetStage(int stage) {
    HideAll();
    const UserDataManager& user = *UserDataManager::instance();
    stageNo = stage;
    WriteText(m_widget, "Stage/stageNo", std::to_string(stage));
    Text& count = Part<Text>(m_widget, "rewardCount");
    count.SetActive(true);
    // Stays null when the stage has no boss row; every later use tests it first.
    bossStageData = DataManager::instance()->GetBossStageData(stage);
    if (bossStageData && bossStageData->RewardType != static_cast<int>(RewardType::None)) {
        Part<Image>(m_widget, "rewardTypeImage").sprite =
            RewardTypeIcon(static_cast<RewardType>(bossStageData->RewardType));
        if (bossStageData->RewardType == static_cast<int>(RewardType::Box))
            count.SetActive(false);
        else
            count.text = Function::ConvertQuantity(bossStageData->RewardAmount);
        ShowPart(m_widget, "rewardType_02", true);
    }
    // With open stage 5, stage 6 is Lock, stage 5 is Open and stage 4 is Clear. The played stage
    // may still replace this type further down.
    if (stage > user.OpenStage()) {
        m_type = StageType::Lock;
        ShowPart(m_widget, "rewardType_01", true);
    } else if (stage == user.OpenStage()) {
        m_type = StageType::Open;
        ShowPart(m_widget, "newNotice", user.NewStageNo() < user.OpenStage());
    } else {
        m_type = StageType::Clear;
    }
    // Has to follow the code above, since it takes back the reward groups and the amount shown
    // there.
    if (user.IsRewardGet(stage)) {
        for (const char* group : kRewardGroups)
            ShowPart(m_widget, group, false);
        count.SetActive(false);
    }
    ShowRewardButton(stage);
    // The played stage overrides the type: with open stage 5, playing 3 gives ClearPlay and
    // playing 5 gives Play. Returning here keeps the "clear" mark off the cell that shows
    // "battle".
    if (stage == user.PlayStage()) {
        m_type = stage < user.OpenStage() ? StageType::ClearPlay : StageType::Play;
        ShowPart(m_widget, "battle", true);
        OfflineGoldCount();
        return;
    }
    if (m_type == StageType::Clear)
        ShowPart(m_widget, "clear", true);
    else if (m_type == StageType::Lock)
        ShowPart(m_widget, "locked", true);
    OfflineGoldCount();
}

// The reward button shows while there is a reward to take; a locked stage's sits under a veil.
void Item_Stage::ShowRewardButton(int stage) {
    const bool reward = bossStageData && bossStageData->RewardType != static_cast<int>(RewardType::None);
    ShowPart(m_widget, "RewardGet", reward && !UserDataManager::instance()->IsRewardGet(stage));
}

void Item_Stage::OfflineGoldCount() {
    const std::vector<int>& golds = TimeManager::instance()->OfflineGolds();
    // The list starts at stage 1, so stage 3 reads index 2. Stage 0 would wrap to a huge index,
    // but the range tests below run before the element is read.
    const std::size_t index = static_cast<std::size_t>(stageNo - 1);
    const bool shown = m_type != StageType::Lock && stageNo >= 1 && index < golds.size() && golds[index] >= 1;
    if (shown)
        WriteText(m_widget, "offlineGold/offlineGoldCount", Function::ConvertQuantity(golds[index]));
    ShowPart(m_widget, "offlineGold", shown);
}

void Item_Stage::Stage_OnClick() {
    if (m_type == StageType::None || m_type == StageType::Lock ||
        stageNo == UserDataManager::instance()->PlayStage())
        return;
    UIManager::instance()->ClosePopup(UIPopup::World);
    GameManager::instance()->StartStageMove(stageNo);
}

void Item_Stage::RewardGet_OnClick() {
    UserDataManager& user = *UserDataManager::instance();
    // Both cleared types may collect, so a stage being replayed still pays. The IsRewardGet test
    // keeps a second tap from paying again.
    if ((m_type != StageType::Clear && m_type != StageType::ClearPlay) || user.IsRewardGet(stageNo))
        return;
    if (bossStageData) {
        const int amount = bossStageData->RewardAmount;
        switch (static_cast<RewardType>(bossStageData->RewardType)) {
            case RewardType::Box:
                UIManager::instance()->SetPopup(UIPopup::OpenBox, {amount, 0, false});
                break;
            case RewardType::Gold:
                user.AddGold(static_cast<float>(amount));
                UITextManager::instance()->RefreshGold();
                break;
            case RewardType::Diamond:
                user.AddDiamond(static_cast<float>(amount));
                UITextManager::instance()->RefreshDiamond();
                break;
            default:
                break;
        }
    }
    // The collection must be saved before the redraw, because SetStage asks IsRewardGet whether to
    // hide the reward.
    user.SaveRewardGetStage(stageNo);
    SetStage(stageNo);
}

}  // namespace kunai
