/*
 * Carries a dropped box from its creation to its hand-over. Initialize records the box and reads
 * its type, ShowLook builds the model under this object and, for a fresh drop, the landing effect,
 * and Update then moves the look on to idle and retires the effect. Open starts a short sequence
 * that passes the box to GameManager.
 */
#include "game/stageplay/item_drop_box.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/screens/popup.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/asset_instance.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/visual_effect.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

constexpr const char* kAppearClip = "Appear";
constexpr const char* kIdleClip = "Idle";
constexpr const char* kOpenClip = "open";

}  // namespace

std::string Item_DropBox::LookPath(int boxType) {
    return "Prefab/Box/DropBox_" + std::to_string(boxType);
}

void Item_DropBox::Initialize(int boxKey, int boxId, bool effect) {
    m_key = boxKey;
    m_boxId = boxId;
    m_loadEffect = effect;
    const BoxData* row = DataManager::instance()->GetBoxDatas(boxId);
    // With an unknown id the type stays 0 and no look is made, which is why Update and Open test
    // m_look before using it.
    if (!row) {
        Log::Error("DropBox: no box row " + std::to_string(boxId));
        return;
    }
    m_boxType = row->BoxType;
    ShowLook(effect);
}

// A fresh drop lands with its appearing clip and effect; a box restored at start is simply there.
void Item_DropBox::ShowLook(bool effect) {
    const std::string path = LookPath(m_boxType);
    SceneObject* look = InstantiateAsset(path, &transform());
    const auto definition = look ? World::current().models().Load(path) : nullptr;
    if (!definition)
        return;
    m_look = &look->AddComponent<AnimationPlayer>(definition);
    // A model without an "Appear" clip starts idle even when the drop is fresh.
    m_look->Play(effect && definition->FindClip(kAppearClip) ? kAppearClip : kIdleClip);
    if (!effect)
        return;
    m_appearEffect = &World::current().scene().Create("loadEffect", &transform());
    auto& appear = m_appearEffect->AddComponent<VisualEffect>(kAppearEffect);
    appear.SetDuration(kAppearSeconds);
    appear.Play();
}

void Item_DropBox::Update() {
    if (m_look && !m_isOpen && m_look->isFinished() && m_look->currentClipName() == kAppearClip)
        m_look->Play(kIdleClip);
    // Clearing the pointer as the effect is hidden makes this run once per drop.
    if (m_appearEffect && !m_appearEffect->GetComponent<VisualEffect>()->isPlaying()) {
        m_appearEffect->SetActive(false);
        m_appearEffect = nullptr;
    }
}

void Item_DropBox::Open() {
    // A tap while a box popup is shown is dropped; the box stays on the field.
    if (UIManager::instance()->popup(UIPopup::OpenBox)->isShown() || m_isOpen)
        return;
    // Set before the wait, so that a second tap within the 0.7 s cannot start a second hand-over.
    m_isOpen = true;
    if (m_look)
        m_look->Play(kOpenClip);
    m_openSequence = StartSequence(OpenAfter());
}

Sequence Item_DropBox::OpenAfter() {
    co_await WaitGame(0.7);
    GameManager::instance()->BoxOpen(*this);
}

}  // namespace kunai
