/*
 * Ties the HUD to the game's event queue and redraws it at two moments when much of it changes at
 * once: a restored game and a new display language. ListenToRules subscribes the handlers, and
 * each one forwards to a HUD method or to the text manager. The subscriptions are kept in
 * m_subscriptions, which bounds how long those handlers, holding a bare this, may run.
 */
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/play_events.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/screens/popup.h"
#include "game/units/ai.h"

namespace kunai {

void UIManager::ListenToRules() {
    EventQueue& events = World::current().events();
    // Emptying the list first keeps a second call from leaving two handlers for one event.
    m_subscriptions.clear();
    m_subscriptions.push_back(events.Listen<UnitHealthChanged>(
        [this](const UnitHealthChanged& e) { ShowHPGauge(e.unit.Get(), e.ratio); }));
    m_subscriptions.push_back(events.Listen<UnitDamaged>(
        [this](const UnitDamaged& e) { ShowDamageText(e.position, e.ninja, e.damage); }));
    // The bar is found by the unit's id, so it can go back to the pool without reaching the unit
    // itself.
    m_subscriptions.push_back(events.Listen<UnitGone>([this](const UnitGone& e) { ReturnHPGauge(e.unit); }));
    m_subscriptions.push_back(events.Listen<MergeWalkStarted>([this](const MergeWalkStarted& e) {
        // The reference can come up empty when the event is handled, and the marker needs the
        // unit's scene object.
        if (AI* unit = e.unit.Get())
            ShowMergeAlert(unit->sceneObject());
    }));
    m_subscriptions.push_back(
        events.Listen<MergeWalksEnded>([this](const MergeWalksEnded&) { OffUnitMergeAlert(); }));
    m_subscriptions.push_back(
        events.Listen<NinjaLevelReached>([this](const NinjaLevelReached&) { NewNinja(); }));
    // The upgrade and relic marks follow the wallet.
    m_subscriptions.push_back(events.Listen<UserDataSaved>([this](const UserDataSaved&) {
        SetRelicUpgradeAlert();
        SetUpgradeAlert();
    }));
    m_subscriptions.push_back(events.Listen<GameLoadStarted>(
        [this](const GameLoadStarted& load) { uiTextManager().SetLoadingText(load.stage); }));
    m_subscriptions.push_back(events.Listen<GameRestored>([this](const GameRestored&) { OnGameRestored(); }));
    m_subscriptions.push_back(
        events.Listen<LanguageChanged>([this](const LanguageChanged&) { OnLanguageChanged(); }));
    m_subscriptions.push_back(events.Listen<BannerHidden>([this](const BannerHidden&) { SetBottomUI(); }));
}

void UIManager::OnDestroyed() {
    // The handlers use this manager, so they go before the base class tears it down.
    m_subscriptions.clear();
    ManagerSingleton::OnDestroyed();
}

// Every text the HUD shows, set anew in the language now chosen. The settings popup, where the choice is
// made, fills itself again; no other popup is open over it.
void UIManager::OnLanguageChanged() {
    UITextManager& texts = uiTextManager();
    texts.RefreshAll();
    GameManager& game = *GameManager::instance();
    texts.SetStageText(game.playStage());
    texts.SetWaveText(game.WaveNo(), game.BossStage());
    texts.SetAutoMergeTime();
    texts.SetFreeBoxTimeText();
    if (IsShown(UIPopup::Settings))
        popup(UIPopup::Settings)->OpenPopup({});
}

// The HUD's part of the game load: texts, hire pictures, marks, the cover lifts, the tutorial.
void UIManager::OnGameRestored() {
    UITextManager& texts = uiTextManager();
    texts.RefreshAll();
    SetHireNinjaImage();
    texts.SetHireInfoText();
    texts.SetNinjaCountText();
    texts.SetStageText(GameManager::instance()->playStage());
    SetStageNew();
    SetNinjaAddMax();
    SetAutoMergeBtn(true, false);
    texts.SetAutoMergeTime();
    // The cover is hidden 0.7 game seconds from here: the 0.2 passed in and the 0.5 that
    // StageLoading adds.
    SetStageLoading(false, 0.2f);
    // The test relies on the order of TutorialType: CreateNinja and the steps before it start the
    // hints.
    if (UserDataManager::instance()->Tutorial() <= TutorialType::CreateNinja)
        StartTuto();
}

}  // namespace kunai
