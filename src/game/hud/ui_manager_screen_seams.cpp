#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"

namespace kunai {

// The hire gauge and the HUD counters belong to the HUD controller and its texts; the screens call
// them after a purchase. Until the HUD fills them in they change nothing.
void UIManager::CreateNormalNinja() {}
void UIManager::SetHireNinjaImage() {}
void UIManager::SetHireNinjaAvailable(bool) {}
void UIManager::SetNinjaAddMax() {}
void UITextManager::RefreshGold() {}
void UITextManager::RefreshDiamond() {}
void UITextManager::AddGold(float) {}
void UITextManager::AddDiamond(float) {}
void UITextManager::SetHireInfoText() {}

}  // namespace kunai
