/*
 * Pays the player for a killed enemy and opens the boxes that kills leave behind. PayKill draws
 * gold, diamonds and a box from the enemy's data row, credits the user data directly and sends
 * icons flying through SprayItems. BoxOpen takes a box out of the save, shows its pop-up and
 * removes it from the scene.
 */
#include <string>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/input_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/box_manager.h"
#include "game/stageplay/item_drop_box.h"
#include "game/units/ai.h"
#include "platform/engine/log.h"
#include "platform/engine/rounding.h"
#include "platform/engine/scene.h"

namespace kunai {
namespace {

// 5 to 10 icons scattered around `start`; the last carries the whole amount.
void SprayItems(ItemType type, Vector3 start, float amount) {
    Random& random = World::current().random();
    const int count = random.Range(5, 11);
    for (int i = 0; i < count; ++i) {
        const float a = random.Range(-1.5f, 1.5f);
        const float b = random.Range(-1.2f, 1.2f);
        const Vector3 end = start + Vector3{a, b, 0};
        UIManager::instance()->DropItem(type, start, end, i == count - 1 ? amount : 0, i, false);
    }
}

}  // namespace

void GameManager::PayKill(AI& ai) {
    const EnemyData* row = DataManager::instance()->GetEnemyData(ai.LV(), ai.Boss());
    if (!row)
        return;
    Random& random = World::current().random();
    UserDataManager& user = *UserDataManager::instance();
    const Vector3 position = ai.CurrentPosition();

    const float g = random.Range(row->GoldMin, row->GoldMax);
    // Each bonus is a percentage of the drawn gold, rounded on its own and not compounded: 120
    // gold with bonuses of 20 and 10 pays 120 + 24 + 12 = 156.
    const float bonus1 = static_cast<float>(RoundHalfEven(g * (static_cast<float>(m_bonusGold) * 0.01f)));
    const float bonus2 = static_cast<float>(RoundHalfEven(g * (static_cast<float>(m_relicAddGold) * 0.01f)));
    const float gold = g + bonus1 + bonus2;
    SprayItems(ItemType::Gold, position, gold);
    user.AddGold(gold);

    // The draw runs from 0 to 99, so a summed chance of 5 wins on 0 to 4.
    if (random.Range(0, 100) < row->DiamondProb + m_bonusDiamond + m_relicAddDiamondProb) {
        SprayItems(ItemType::Diamond, position, row->Diamond);
        user.AddDiamond(row->Diamond);
    }

    const int boxMax = DataManager::instance()->GenericData().BoxMaxCount;
    // At the box limit a winning draw drops nothing.
    if (random.Range(0, 100) < row->BoxProb && static_cast<int>(user.DropBoxs().size()) < boxMax)
        BoxManager::instance()->DropBox(position, row->BoxId);
}

void GameManager::BoxOpen(Item_DropBox& box) {
    Log::Info("BoxOpen BoxId : " + std::to_string(box.boxId()));
    UserDataManager::instance()->RemoveDropBox(box.key());
    UIManager::instance()->SetPopup(UIPopup::OpenBox, {box.boxId(), 0, false});
    InputManager& input = *InputManager::instance();
    // The input manager may still point at this box, so it lets go before the object is destroyed.
    if (input.Box() == &box.sceneObject())
        input.SetBox(nullptr);
    World::current().scene().Destroy(box.sceneObject());
}

}  // namespace kunai
