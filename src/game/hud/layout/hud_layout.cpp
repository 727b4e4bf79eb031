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

void EnsureHudLayout(Hud& hud) {
    if (hud.canvas().childCount() == 0)
        BuildHudLayout(hud);
}

}  // namespace kunai
