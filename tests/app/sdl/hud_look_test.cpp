#include "app/sdl/hud_look.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/sdl/sprite_library.h"
#include "game/hud/layout/hud_layout.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {
namespace {

// The game's layout read by role: each part takes its own look, and look-alikes do not.
TEST(HudLookTest, LayoutWidgetsTakeTheLookOfWhatTheyAre) {
    Hud hud;
    BuildHudLayout(hud);
    struct Case {
        const char* path;
        HudSurface surface;
    };
    const Case cases[] = {
        {"templates/hpGaugeItem/sliderBg", HudSurface::GaugeBack},
        {"Popup_Upgrade/frame", HudSurface::PopupWindow},
        {"Popup_Upgrade/dim", HudSurface::Screen},
        {"bottomUI", HudSurface::DarkPanel},
        {"stage/panel", HudSurface::WavePanel},
        {"trash", HudSurface::Trash},
        {"stageLoading", HudSurface::LoadingCover},
        {"upgradeAlert", HudSurface::AlertDot},
        {"waveBanner/band", HudSurface::Banner},
        {"tutoNinjaMerge", HudSurface::Hint},
        {"hireButton/hireMax", HudSurface::MaxBadge},
        // The running-merge overlay covers its whole button: not a dot, though named like one.
        {"autoMergeAlert", HudSurface::Plain},
        // Rows of the skill list on the field are no popup cards.
        {"itemSkill/0", HudSurface::Plain},
    };
    for (const Case& c : cases) {
        const Widget* widget = hud.Find(c.path);
        ASSERT_NE(widget, nullptr) << c.path;
        EXPECT_EQ(SurfaceOf(*widget), c.surface) << c.path;
    }
    ListContainer* rows = hud.Find<ListContainer>("Popup_Upgrade/itemList");
    rows->AddItem(hud.Find("Popup_Upgrade/Item")->Clone());
    EXPECT_EQ(SurfaceOf(rows->child(0)), HudSurface::ListCard);
}

TEST(HudLookTest, SpriteNamesPickIconsFirstMatchFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"Image/UI/hp_bg_enemy", ""},  // a bar's back, not a heart
        {"Image/UI/relic_slot", ""},   // a row, not a relic
        {"Image/UI/btn_close", "cross"},
        {"Image/UI/btn_ads_get", "video"},
        {"Image/UI/icon_gold", "coin"},
        {"Image/UI/skill_meteor", "star"},
        {"Image/UI/icon_merge_target", "arrow-up"},
    };
    for (const auto& [path, shape] : cases)
        EXPECT_EQ(SpriteLibrary::ShapeFromName(path), shape) << path;
}

TEST(HudLookTest, ButtonFacesFollowWhatTheButtonDoes) {
    Button close("buttonClose");
    Button buy("upgradeButton");
    buy.sprite = "Image/UI/btn_buy";
    Button off("upgradeDis");
    off.sprite = "Image/UI/btn_buy_off";
    const SDL_Color white{255, 255, 255, 255};
    EXPECT_GT(ButtonFace(close, white).r, ButtonFace(close, white).g + 100);  // red
    EXPECT_GT(ButtonFace(buy, white).g, ButtonFace(buy, white).r + 60);       // green
    const SDL_Color grey = ButtonFace(off, white);
    EXPECT_LT(std::abs(grey.r - grey.g), 20);
    // A tint the layout gives wins.
    const SDL_Color orange{240, 140, 40, 255};
    EXPECT_EQ(ButtonFace(buy, orange).g, 140);
}

}  // namespace
}  // namespace kunai
