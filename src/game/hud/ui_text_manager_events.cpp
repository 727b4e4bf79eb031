/*
 * Ties the HUD counters to the game's events, so that a change in the ninja count, the wave's
 * enemies, the hire info or the wallet redraws the matching text. The subscriptions sit in one
 * vector, emptied before each new registration and on destruction.
 */
#include "game/core/game_events.h"
#include "game/hud/ui_text_manager.h"

namespace kunai {

void UITextManager::ListenToRules() {
    EventQueue& events = World::current().events();
    // Without this, a second call would add a second set of handlers beside the first.
    m_subscriptions.clear();
    m_subscriptions.push_back(
        events.Listen<NinjaCountChanged>([this](const NinjaCountChanged&) { SetNinjaCountText(); }));
    m_subscriptions.push_back(events.Listen<WaveEnemyCountChanged>(
        [this](const WaveEnemyCountChanged& e) { SetWaveEnemyCount(e.current, e.total); }));
    m_subscriptions.push_back(
        events.Listen<HireInfoChanged>([this](const HireInfoChanged&) { SetHireInfoText(); }));
    m_subscriptions.push_back(events.Listen<WalletChanged>([this](const WalletChanged& e) {
        if (e.currency == ItemType::Gold)
            RefreshGold();
        else if (e.currency == ItemType::Diamond)
            RefreshDiamond();
    }));
}

void UITextManager::OnDestroyed() {
    // The handlers capture `this`, so their subscriptions go before the base class ends the
    // manager.
    m_subscriptions.clear();
    ManagerSingleton::OnDestroyed();
}

}  // namespace kunai
