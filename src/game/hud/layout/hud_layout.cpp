#include "game/hud/layout/hud_layout.h"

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
    std::vector<HudRect> covered;
    for (std::string_view name : kControls)
        if (const Widget* control = hud.Find(name))
            covered.push_back(control->canvasRect());
    return covered;
}

void EnsureHudLayout(Hud& hud) {
    if (hud.canvas().childCount() == 0)
        BuildHudLayout(hud);
}

}  // namespace kunai
