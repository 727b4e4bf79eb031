#include "game/stageplay/item_drop_box.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/screens/popup.h"
#include "platform/engine/log.h"

namespace kunai {

void Item_DropBox::Initialize(int boxKey, int boxId, bool effect) {
    m_key = boxKey;
    m_boxId = boxId;
    m_loadEffect = effect;
    const BoxData* row = DataManager::instance()->GetBoxDatas(boxId);
    if (!row) {
        Log::Error("DropBox: no box row " + std::to_string(boxId));
        return;
    }
    m_boxType = row->BoxType;
}

void Item_DropBox::Open() {
    // A tap while a box popup is shown is dropped; the box stays on the field.
    if (UIManager::instance()->popup(UIPopup::OpenBox)->isShown() || m_isOpen)
        return;
    m_isOpen = true;
    m_openSequence = StartSequence(OpenAfter());
}

Sequence Item_DropBox::OpenAfter() {
    co_await WaitGame(0.7);
    GameManager::instance()->BoxOpen(*this);
}

}  // namespace kunai
