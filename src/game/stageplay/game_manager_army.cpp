#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/play_events.h"
#include "game/hud/input_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/units/effect_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {
namespace {

constexpr double kRestoreNinjaInterval = 0.1;
// The facing every merged ninja takes.
constexpr float kMergeFacing = 2;

}  // namespace

void GameManager::CreateNinja() {
    UnitManager& units = *UnitManager::instance();
    if (m_restoringArmy ||
        units.CurrentAllyCount() >= DataManager::instance()->GenericData().PlayUnitMaxCount)
        return;
    const NinjaData* row =
        DataManager::instance()->GetNinjaData(UserDataManager::instance()->NinjaHireLevel());
    if (!row)
        return;
    units.CreateNinja(*row);
    units.SaveLocalData();
    UIManager::instance()->SetHireNinjaAvailable(false);
}

// Two ninjas of the highest level have no next row: that pair is refused like a level mismatch.
bool GameManager::NinjaMerge(AI* selectedAI, AI* targetAI) {
    UnitManager& units = *UnitManager::instance();
    if (m_restoringArmy || !units.CanMerge(selectedAI, targetAI)) {
        units.AutoMergeClear();
        return false;
    }
    auto* selected = static_cast<NinjaObject*>(selectedAI);
    auto* target = static_cast<NinjaObject*>(targetAI);
    selected->RemoveEffect(EffectType::Remove);
    target->RemoveEffect(EffectType::Remove);
    EventQueue& events = World::current().events();
    events.Post(UnitGone{selected->sceneObject().id()});
    events.Post(UnitGone{target->sceneObject().id()});
    units.RemoveObject(selected);
    const NinjaData* next = DataManager::instance()->GetNinjaData(target->LV() + 1);
    target->Initialize(target->ID(), *next, target->CurrentPosition(), kMergeFacing, true);
    EffectManager::instance()->CreateEffect(&target->sceneObject(), EffectType::PlayerMerge, false, 0);
    events.Post(NinjaMerged{target->LV()});
    units.SaveLocalData();
    UIManager& ui = *UIManager::instance();
    ui.SetHireNinjaAvailable(false);
    // The merge freed a place: a full gauge and the stored hires fill it at once.
    ui.FillFreedPlaces();
    InputManager::instance()->ResetSelectedAI();
    // Every merge frees the automatic merge to choose its next pair.
    units.AutoMergeClear();
    return true;
}

void GameManager::NinjaTrash(AI* selectedAI) {
    if (!m_restoringArmy)
        UIManager::instance()->SetPopup(UIPopup::NinjaTrash, {selectedAI});
}

// The field takes no hire, merge or discard meanwhile, so the saved list is never rewritten from a
// part of the army, and the hire button shows the full state only once every ninja is back.
Sequence GameManager::LoadLocalNinja() {
    const std::vector<int> levels = UserDataManager::instance()->GetNinja(0);
    for (const int level : levels) {
        co_await WaitGame(kRestoreNinjaInterval);
        if (const NinjaData* row = DataManager::instance()->GetNinjaData(level))
            UnitManager::instance()->CreateNinja(*row);
    }
    m_restoringArmy = false;
    UnitManager::instance()->SaveLocalData();
    UIManager::instance()->SetHireNinjaAvailable(false);
}

}  // namespace kunai
