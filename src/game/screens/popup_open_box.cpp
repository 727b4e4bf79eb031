#include "game/screens/popup_open_box.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup_wiring.h"
#include "platform/engine/log.h"

namespace kunai {

void Popup_OpenBox::OnCreate() {
    popupType = UIPopup::OpenBox;
    // Closing the box takes its contents as drawn, so the box is never lost and the chain goes on.
    backControl = "closeBtn";
    settleBeforeRefill = true;
    RewardPopup::OnCreate();
    BindButton(panel(), "closeBtn", [this] { Get_OnClick(); });
}

void Popup_OpenBox::OpenPopup(const PopupParameters& parameters) {
    const Box box{IntParameter(parameters, 0), IntParameter(parameters, 1), BoolParameter(parameters, 2)};
    // The video answers the box it was asked for; a box that comes meanwhile waits its turn, so that
    // neither box nor the chain after a boss box is lost.
    if (WaitingForVideo()) {
        waitingBoxes.push_back(box);
        return;
    }
    Show(box);
}

void Popup_OpenBox::Show(const Box& box) {
    boxId = box.boxId;
    openType = box.openType;
    stageClear = box.stageClear;
    RenewOffer();
    Open();
}

void Popup_OpenBox::Open() {
    // Boxes granted for a video offer no tripling.
    for (const char* layout : {"type_01", "type_02"})
        SetWidgetActive(panel(), std::string(layout) + "/AdsGet", openType != 1);
    items.clear();
    const BoxData* row = DataManager::instance()->GetBoxDatas(boxId);
    if (!row) {
        Log::Error("OpenBox: no box row " + std::to_string(boxId));
        return;
    }
    Random& random = World::current().random();
    items.push_back({ItemType::Gold, random.Range(row->GoldMin, row->GoldMax + 1), RelicDef::None});
    if (random.Range(0, 100) < row->DiaProb)
        items.push_back({ItemType::Diamond, random.Range(row->DiaMin, row->DiaMax + 1), RelicDef::None});
    const int prob[] = {row->Rarity_1_Prob, row->Rarity_2_Prob, row->Rarity_3_Prob};
    const int min[] = {row->Rarity_1_Min, row->Rarity_2_Min, row->Rarity_3_Min};
    const int max[] = {row->Rarity_1_Max, row->Rarity_2_Max, row->Rarity_3_Max};
    for (int k = 0; k < 3; ++k) {
        if (random.Range(0, 100) >= prob[k])
            continue;
        isRelicGet = true;
        const std::vector<const RelicData*> candidates = DataManager::instance()->GetRelicRarityDatas(k + 1);
        if (candidates.empty()) {
            Log::Error("OpenBox: no relic of rarity " + std::to_string(k + 1));
            continue;
        }
        const RelicData& pick = *candidates[random.Range(0, static_cast<int>(candidates.size()))];
        const int count = random.Range(min[k], max[k] + 1);
        items.push_back(RelicReward(static_cast<RelicDef>(pick.Type), k + 1, count));
    }
    ShowItems();
}

void Popup_OpenBox::OnAnswered() {
    if (!waitingBoxes.empty()) {
        Box next = waitingBoxes.front();
        waitingBoxes.pop_front();
        // The chain of a boss box goes on after the boxes that waited behind it.
        next.stageClear = next.stageClear || stageClear;
        Show(next);
        return;
    }
    Close();
    UserDataManager& user = *UserDataManager::instance();
    if (!user.BossBoxIds().empty()) {
        UIManager::instance()->SetPopup(UIPopup::BossKill);
    } else if (stageClear) {
        GameManager& game = *GameManager::instance();
        if (user.PlayStage() == static_cast<int>(DataManager::instance()->StageList().size())) {
            game.StartStage(user.PlayStage(), false);
            game.StartCreateEnemyWave();
        } else {
            game.StartStageMove(user.OpenStage());
        }
    }
}

}  // namespace kunai
