/*
 * Runs the part builders once to fill an empty canvas and reports which canvas rectangles the
 * controls take up. Both the parts and the rectangles depend on widget names, so the layout has to
 * exist before FieldCoveringControls is asked.
 */
#include "game/hud/layout/hud_layout.h"

#include <string_view>

#include "platform/engine/hud/hud.h"

namespace kunai {

void BuildHudLayout(Hud& hud) {
    AddHudClips(hud);
    BuildBattlefieldLayers(hud);
    BuildTopBar(hud);
    BuildBottomBar(hud);
    BuildPopups(hud);
    BuildCovers(hud);
}

std::vector<HudRect> FieldCoveringControls(Hud& hud) {
    static constexpr std::string_view kControls[] = {
        "getGoldAni",    "getDiaAni",    "stage",      "offlineGetGold",    "Shop",       "World",
        "FreeBox",       "autoMergeBtn", "itemSkill",  "bottomUI",          "ninjaCount", "ninjaAddBtn",
        "enhanceButton", "relicButton",  "hireButton", "hireLevelUpButton",
    };
    // A name that finds no widget is skipped, so the result can be shorter than the list.
    std::vector<HudRect> covered;
    for (std::string_view name : kControls)
        if (const Widget* control = hud.Find(name))
            covered.push_back(control->canvasRect());
    // The trash opens from nothing under a held ninja: a ninja standing there could not be dropped on.
    if (const Widget* trash = hud.Find("trash"))
        covered.push_back({trash->position - Vector2::Scale(trash->pivot, trash->size), trash->size});
    return covered;
}

void EnsureHudLayout(Hud& hud) {
    // One child of any kind counts as a finished layout.
    if (hud.canvas().childCount() == 0)
        BuildHudLayout(hud);
}

}  // namespace kunai
