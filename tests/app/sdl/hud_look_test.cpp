/*
 * Checks that what a widget looks like comes from its style. BuildHudLayout hands the styles out,
 * so the first test walks finished layout paths and compares them. The next two call the lookups
 * directly, one turning a sprite path into an icon shape and one turning a button's style and tint
 * into a face colour. The last draws single widgets through HudRenderer onto an offscreen target
 * and compares the pixels, once after renaming and once after taking the style away.
 */
#include "app/sdl/hud_look.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "app/sdl/hud_renderer.h"
#include "app/sdl/sprite_library.h"
#include "game/hud/layout/hud_layout.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"
#include "sdl_fixture.h"

namespace kunai {
namespace {

// The game's layout gives each part the style of what it is; look-alikes keep the plain one.
TEST(HudLookTest, LayoutWidgetsTakeTheStyleOfWhatTheyAre) {
    Hud hud;
    BuildHudLayout(hud);
    struct Case {
        const char* path;
        WidgetStyle style;
    };
    // The last name in a path does not settle the style: "dim" is a Screen under Popup_Upgrade but
    // an IconOnDisc under statusCoolTime, and "Open" is a VideoButton in one popup and an
    // ActionButton in another.
    const Case cases[] = {
        {"templates/hpGaugeItem/sliderBg", WidgetStyle::GaugeBack},
        {"Popup_Upgrade/frame", WidgetStyle::PopupWindow},
        {"Popup_Upgrade/frame/title", WidgetStyle::PopupTitle},
        {"Popup_Upgrade/dim", WidgetStyle::Screen},
        {"Popup_Upgrade/Item", WidgetStyle::ListCard},
        {"bottomUI", WidgetStyle::DarkPanel},
        {"stage/panel", WidgetStyle::WavePanel},
        {"trash", WidgetStyle::Trash},
        {"stageLoading", WidgetStyle::LoadingCover},
        {"upgradeAlert", WidgetStyle::AlertDot},
        {"Popup_World/stageItem/Stage/newNotice", WidgetStyle::AlertDot},
        {"waveBanner/band", WidgetStyle::Banner},
        {"tutoNinjaMerge", WidgetStyle::Hint},
        {"hireButton/hireMax", WidgetStyle::MaxBadge},
        {"itemSkill/0/statusCoolTime/dim", WidgetStyle::IconOnDisc},
        {"Popup_World/stageItem/Stage", WidgetStyle::SlotButton},
        {"Popup_NinjaTrash/No", WidgetStyle::CancelButton},
        {"Popup_Upgrade/buttonClose", WidgetStyle::CloseButton},
        {"Popup_OpenBox/closeBtn", WidgetStyle::CloseButton},
        {"Popup_FreeBox/Open", WidgetStyle::VideoButton},
        {"Popup_BossKill/Open", WidgetStyle::ActionButton},
        {"Popup_Relic/upgradeDis", WidgetStyle::DisabledButton},
        {"itemSkill/2/statusReady/Ready", WidgetStyle::MeteorSkill},
        // The running-merge overlay covers its whole button: not a dot, though named like one.
        {"autoMergeAlert", WidgetStyle::Plain},
        {"enhanceButton", WidgetStyle::Plain},
        // Rows of the skill list on the field are no popup cards.
        {"itemSkill/0", WidgetStyle::Plain},
    };
    for (const Case& c : cases) {
        // The lookup is asserted because the next check dereferences the widget; a wrong style
        // only fails its own row and lets the rest of the table run.
        const Widget* widget = hud.Find(c.path);
        ASSERT_NE(widget, nullptr) << c.path;
        EXPECT_EQ(widget->style, c.style) << c.path;
    }
    // A list's rows are copies of their template and keep its style.
    ListContainer* rows = hud.Find<ListContainer>("Popup_Upgrade/itemList");
    // The clone is read back as child 0, which holds only while the layout leaves this list
    // without children.
    rows->AddItem(hud.Find("Popup_Upgrade/Item")->Clone());
    EXPECT_EQ(rows->child(0).style, WidgetStyle::ListCard);
}

TEST(HudLookTest, SpriteNamesPickIconsFirstMatchFirst) {
    // ShapeFromName is called without a SpriteLibrary object or an asset directory, so these rows
    // test the matching of names and not the loading of files.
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

TEST(HudLookTest, ButtonFacesFollowTheirStyle) {
    auto button = [](WidgetStyle style) {
        Button b("button");
        b.style = style;
        return b;
    };
    // White stands for a button the layout has not tinted, so the face colour has to come from the
    // style.
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color cancel = ButtonFace(button(WidgetStyle::CancelButton), white);
    const SDL_Color action = ButtonFace(button(WidgetStyle::ActionButton), white);
    const SDL_Color disabled = ButtonFace(button(WidgetStyle::DisabledButton), white);
    // The checks compare channels instead of exact colours, so a shade may be adjusted while it
    // still reads as red, green or grey. The channels widen to int here, so adding 100 cannot wrap
    // at 255: red 200 passes with green 90 but not with green 100.
    EXPECT_GT(cancel.r, cancel.g + 100);  // red
    EXPECT_GT(action.g, action.r + 60);   // green
    // Red and green lying close together is what marks the grey face; either may be the larger,
    // hence the absolute difference.
    EXPECT_LT(std::abs(disabled.r - disabled.g), 20);
    EXPECT_TRUE(IsRoundButton(button(WidgetStyle::CloseButton)));
    EXPECT_TRUE(IsRoundButton(button(WidgetStyle::RageSkill)));
    EXPECT_FALSE(IsRoundButton(button(WidgetStyle::CancelButton)));
    // A tint the layout gives wins.
    const SDL_Color orange{240, 140, 40, 255};
    EXPECT_EQ(ButtonFace(button(WidgetStyle::ActionButton), orange).g, 140);
}

// Draws one widget alone on the canvas and keeps the pixels.
class HudLookDrawTest : public testing_support::OffscreenTest {
  protected:
    // Takes the widget over and gives it a fixed place and size, so two results differ only
    // through its kind, name, sprite and style. The HUD, painter, text and sprites are built anew
    // on each call, so nothing they hold carries over from the picture it is compared with.
    std::vector<Uint32> Draw(std::unique_ptr<Widget> widget) {
        Hud hud;
        widget->position = {100, 100};
        widget->size = {400, 300};
        hud.canvas().AddChild(std::move(widget));
        // The target is shared by all draws of a test; without the clear, the previous widget
        // would show through wherever the new one leaves pixels alone or blends.
        SDL_SetRenderDrawColor(target.renderer(), 20, 30, 40, 255);
        SDL_RenderClear(target.renderer());
        Painter painter(target.renderer());
        painter.SetFit(CanvasFit::ForWindow(target.width(), target.height()));
        TextRenderer text(painter);
        SpriteLibrary sprites(KUNAI_SOURCE_DIR "/assets");
        HudRenderer(painter, text, sprites).Draw(hud);
        // SDL may queue draw commands, so the frame is presented before its pixels are read.
        SDL_RenderPresent(target.renderer());
        std::vector<Uint32> pixels;
        // Every second pixel of every second row is kept, a quarter of the picture; a difference
        // confined to odd rows or columns is not seen.
        for (int y = 0; y < target.height(); y += 2)
            for (int x = 0; x < target.width(); x += 2)
                pixels.push_back(target.Pixel(x, y));
        return pixels;
    }
};

// Renaming a widget, or the sprite of a surface, never changes how it looks: the style says it.
TEST_F(HudLookDrawTest, AWidgetKeepsItsLookWhenRenamed) {
    struct Case {
        WidgetKind kind;
        WidgetStyle style;
        const char* name;
        const char* sprite;
        const char* otherSprite;  // what the sprite is renamed to
    };
    // A null otherSprite keeps the sprite and changes the widget's name alone. An icon's shape is
    // picked from the sprite's path, so renaming a button's sprite could rightly change the
    // picture.
    const Case cases[] = {
        {WidgetKind::Image, WidgetStyle::PopupWindow, "frame", "Image/UI/popup_frame", "Image/UI/window"},
        {WidgetKind::Image, WidgetStyle::WavePanel, "panel", "Image/UI/wave_panel", "Image/UI/panel"},
        {WidgetKind::Image, WidgetStyle::GaugeBack, "sliderBg", "Image/UI/hp_bg_enemy", "Image/UI/back"},
        {WidgetKind::Image, WidgetStyle::Trash, "trash", "Image/UI/trash", "Image/UI/bin"},
        {WidgetKind::Image, WidgetStyle::AlertDot, "upgradeAlert", "Image/UI/icon_alert", "Image/UI/mark"},
        {WidgetKind::Panel, WidgetStyle::ListCard, "Item", "", ""},
        {WidgetKind::Button, WidgetStyle::CloseButton, "buttonClose", "Image/UI/btn_close", nullptr},
        {WidgetKind::Button, WidgetStyle::VideoButton, "AdsGet", "Image/UI/btn_ads_get", nullptr},
        {WidgetKind::Button, WidgetStyle::SlotButton, "Stage", "Image/UI/stage_slot", nullptr},
    };
    // The sprite is set through the concrete type before the pointer is moved into the Widget one,
    // since Image and Button each carry their own. A plain panel has no use for the sprite
    // argument. The style lives on the base and is set once for all kinds.
    auto make = [](const Case& c, const char* name, const char* sprite) -> std::unique_ptr<Widget> {
        std::unique_ptr<Widget> widget;
        if (c.kind == WidgetKind::Image) {
            auto image = std::make_unique<Image>(name);
            image->sprite = sprite;
            widget = std::move(image);
        } else if (c.kind == WidgetKind::Button) {
            auto button = std::make_unique<Button>(name);
            button->sprite = sprite;
            widget = std::move(button);
        } else {
            widget = std::make_unique<Widget>(name);
        }
        widget->style = c.style;
        return widget;
    };
    for (const Case& c : cases) {
        // Draw consumes its widget, so each picture needs a freshly made one.
        const std::vector<Uint32> original = Draw(make(c, c.name, c.sprite));
        const std::vector<Uint32> renamed =
            Draw(make(c, "renamed", c.otherSprite ? c.otherSprite : c.sprite));
        EXPECT_EQ(original, renamed) << c.name;
        // And the style is what draws it: the same widget in the plain style looks otherwise.
        std::unique_ptr<Widget> plain = make(c, c.name, c.sprite);
        // Name and sprite stay the original ones here, so only the style can account for a
        // difference. Without this check, a renderer that ignored the style altogether would still
        // pass the comparison above.
        plain->style = WidgetStyle::Plain;
        EXPECT_NE(original, Draw(std::move(plain))) << c.name;
    }
}

}  // namespace
}  // namespace kunai
