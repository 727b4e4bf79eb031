/*
 * Shows one item per stage, created when the list is empty and given its stage number again on
 * every opening.
 */
#include "game/screens/popup_world.h"

#include "game/core/data_manager.h"
#include "game/screens/screen_widgets.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {

Popup_World::Popup_World(Widget& panel) : Popup(panel) {}

void Popup_World::OnCreate() {
    popupType = UIPopup::World;
    Popup::OnCreate();
    // Dropping the items here makes the next Open build them anew.
    m_items.clear();
}

void Popup_World::OpenPopup(const PopupParameters&) {
    Open();
}

void Popup_World::Open() {
    if (m_items.empty()) {
        ListContainer& m_stage = Part<ListContainer>(panel(), "stage");
        Widget& m_stageItem = Part(panel(), "stageItem");
        for (std::size_t i = 0; i < DataManager::instance()->StageList().size(); ++i) {
            std::unique_ptr<Widget> copy = m_stageItem.Clone();
            copy->SetActive(true);
            m_items.push_back(std::make_unique<Item_Stage>(m_stage.AddItem(std::move(copy))));
        }
    }
    // Stages are numbered from 1, so item 0 shows stage 1.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->SetStage(static_cast<int>(i) + 1);
}

void Popup_World::SetOfflineGold() {
    // Before the first Open the list is empty and this does nothing.
    for (const auto& item : m_items)
        item->OfflineGoldCount();
}

}  // namespace kunai
