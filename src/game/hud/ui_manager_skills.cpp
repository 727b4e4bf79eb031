/*
 * Builds the three skill buttons on the first SetSkill, refreshes them on each call and announces
 * a newly unlocked skill. The unlock is seen as a rise of the user's SkillNewLevel across the
 * refresh; a waiting sequence then opens the popup once the screen is free.
 */
#include "game/core/game_manager.h"
#include "game/hud/layout/layout_values.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/item_skill.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace kunai {

void UIManager::CreateSkillButtons() {
    Hud& hud = World::current().hud();
    for (std::size_t i = 0; i < m_itemSkill.size(); ++i) {
        SceneObject& object = World::current().scene().Create("Item_Skill", &transform());
        // The layout must already hold itemSkill/0 to itemSkill/2 when this runs.
        Widget& widget = *hud.Find("itemSkill/" + std::to_string(i));
        m_itemSkill[i] = &object.AddComponent<Item_Skill>(widget, layout_values::kSkillButtons[i],
                                                          layout_values::kSkillUseTime);
    }
}

void UIManager::SetSkill() {
    if (!m_itemSkill[0])
        CreateSkillButtons();
    // Read before the buttons refresh, or the rise could not be seen afterwards.
    const int before = UserDataManager::instance()->SkillNewLevel();
    for (Item_Skill* item : m_itemSkill)
        item->SetSkill();
    // An announcement still waiting is kept, so two unlocks during one wait open one popup.
    if (UserDataManager::instance()->SkillNewLevel() > before && !m_skillNewSequence.IsRunning())
        m_skillNewSequence = StartSequence(AnnounceSkillNew());
}

void UIManager::StopAllSkill() {
    // The slots stay null until the first SetSkill, so an earlier stop does nothing.
    for (Item_Skill* item : m_itemSkill)
        if (item)
            item->StopAllSkill();
}

Sequence UIManager::AnnounceSkillNew() {
    // Both conditions are tested again after each frame, so a popup opened during the wait
    // prolongs it.
    while (IsActivePopup() || (GameManager::IsInstance() && GameManager::instance()->IsStageEntering()))
        co_await NextFrame();
    NewSKill();
}

}  // namespace kunai
