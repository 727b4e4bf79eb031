/*
 * Shows or hides the save warning when the store's reported problem changes. SaveNotice compares
 * the problem with the last one shown every frame and picks a text for it through TextId.
 */
#include "game/hud/save_notice.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/language_ids.h"
#include "game/hud/language_text.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// A problem without a text of its own gets the general failure text. LateUpdate returns before
// asking for None.
int TextId(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull:
            return LanguageId::SaveDiskFull;
        case SaveProblem::ReadOnly:
            return LanguageId::SaveReadOnly;
        case SaveProblem::None:
        case SaveProblem::Failed:
            break;
    }
    return LanguageId::SaveFailed;
}

}  // namespace

void SaveNotice::LateUpdate() {
    World& world = World::current();
    const SaveProblem problem = world.store().problem();
    // Most frames nothing changed: the widgets are looked up only for a change to show.
    if (problem == m_shown)
        return;
    Widget* notice = world.hud().Find("saveNotice");
    Text* text = world.hud().Find<Text>("saveNoticeText");
    if (!notice || !text)
        return;
    // Recorded only once both widgets are found, so a change that could not be shown is tried
    // again next frame.
    m_shown = problem;
    notice->SetActive(problem != SaveProblem::None);
    if (problem == SaveProblem::None)
        return;
    // Without both managers, or without a text for the id, the notice falls back to the store
    // layer's own description.
    const bool texts = DataManager::IsInstance() && GameManager::IsInstance();
    text->text =
        (texts ? LanguageText(TextId(problem)) : std::nullopt).value_or(DescribeSaveProblem(problem));
}

}  // namespace kunai
