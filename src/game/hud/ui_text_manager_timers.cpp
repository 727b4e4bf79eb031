/*
 * Shows the remaining times that TimeManager reports on two HUD buttons. The widgets are looked up
 * by name on each call, and a missing one leaves the HUD as it is. The free box uses one text for
 * both states, while automatic merge switches between two widgets.
 */
#include "game/core/function.h"
#include "game/core/language_ids.h"
#include "game/hud/language_text.h"
#include "game/hud/ui_text_manager.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

void UITextManager::SetFreeBoxTimeText() {
    const int remain = TimeManager::instance()->FreeBoxRemainTime();
    if (Text* text = World::current().hud().Find<Text>("freeBoxTime"))
        text->text = remain > 0 ? Function::RemainTimeString(remain)
                                : LanguageText(LanguageId::LabelFree).value_or("Free");
}

void UITextManager::SetAutoMergeTime() {
    Hud& hud = World::current().hud();
    Text* time = hud.Find<Text>("autoMergeTimeText");
    Widget* label = hud.Find("autoMergeText");
    if (!time || !label)
        return;
    const int remain = TimeManager::instance()->AutoMergeRemainTime();
    const bool running = remain > 0;
    time->text = running ? Function::RemainTimeString(remain) : std::string();
    // Exactly one of the two widgets is active: at 0 remaining the time hides and the label
    // returns.
    time->SetActive(running);
    label->SetActive(!running);
}

}  // namespace kunai
