#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/input_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/units/effect_manager.h"
#include "game/units/ninja_object.h"
#include "game/units/unit_manager.h"

namespace kunai {

// Counts the kills; the kill's rewards and the wave's progress belong to the stage flow.
void GameManager::EnemyDie(AI*) {
    ++m_enemyDieCount;
}

void GameManager::CreateNinja() {
    UnitManager& units = *UnitManager::instance();
    if (units.CurrentAllyCount() >= DataManager::instance()->GenericData().PlayUnitMaxCount)
        return;
    const NinjaData* row =
        DataManager::instance()->GetNinjaData(UserDataManager::instance()->NinjaHireLevel());
    if (!row)
        return;
    units.CreateNinja(*row);
    units.SaveLocalData();
    UIManager::instance()->SetHireNinjaAvailable(false);
}

// The target becomes the next level in place and the dragged ninja leaves. A pair of the highest
// level has no next row and is refused like a pair of different levels.
bool GameManager::NinjaMerge(AI* selectedAI, AI* targetAI) {
    UnitManager& units = *UnitManager::instance();
    if (!units.CanMerge(selectedAI, targetAI)) {
        units.AutoMergeClear();
        return false;
    }
    auto* target = static_cast<NinjaObject*>(targetAI);
    static_cast<NinjaObject*>(selectedAI)->RemoveEffect(EffectType::Remove);
    target->RemoveEffect(EffectType::Remove);
    UIManager& ui = *UIManager::instance();
    ui.ReturnHPGauge(selectedAI->sceneObject().id());
    ui.ReturnHPGauge(target->sceneObject().id());
    units.RemoveObject(selectedAI);
    target->Initialize(target->ID(), *DataManager::instance()->GetNinjaData(target->LV() + 1),
                       target->CurrentPosition(), 2, true);
    EffectManager::instance()->CreateEffect(&target->sceneObject(), EffectType::PlayerMerge, true, 0);
    units.SaveLocalData();
    ui.SetHireNinjaAvailable(false);
    if (ui.HireSlierValue() >= 1)
        ui.CreateNormalNinja();
    InputManager::instance()->ResetSelectedAI();
    units.AutoMergeClear();
    return true;
}

void GameManager::NinjaTrash(AI* selectedAI) {
    UIManager::instance()->SetPopup(UIPopup::NinjaTrash, {selectedAI});
}

// The offline-earnings offer and the stage-entry chain after it (boss box, boss alert, first wave)
// belong to the stage flow.
void GameManager::GetOfflineMoney() {}

// The waves belong to the stage flow.
void GameManager::StartCreateEnemyWave() {}

}  // namespace kunai
