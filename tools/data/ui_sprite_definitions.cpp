#include <string>

#include "data/content.h"
#include "data/json_writer.h"

namespace kunai::content {
namespace {

// How one sprite of the HUD is drawn: a procedural icon shape (none: a plain surface, whose look the
// widget's style gives) in its colours.
struct SpriteRow {
    const char* name;  // under Image/UI/
    const char* shape;
    const char* colour;
    const char* accent;
};

// Every sprite the HUD's layout and its screens name under Image/UI/. Backs, panels and buttons are
// plain: the widget's style draws them, and a button's icon comes from its own row.
constexpr SpriteRow kSprites[] = {
    {"arrow", "arrow-up", "#64D750", "#FFFFFF"},
    {"automerge_running", "ninja", "#3C466E", "#FFFFFF"},
    {"banner_band", "", "", ""},
    {"boss_box", "box", "#C4783C", "#FFD250"},
    {"bottom_panel", "", "", ""},
    {"btn_ads_get", "video", "#FFFFFF", "#FFFFFF"},
    {"btn_automerge", "ninja", "#3C466E", "#FFFFFF"},
    {"btn_buy", "", "", ""},
    {"btn_buy_off", "", "", ""},
    {"btn_close", "cross", "#FFFFFF", "#FFFFFF"},
    {"btn_enhance", "arrow-up", "#64D750", "#FFFFFF"},
    {"btn_freebox", "box", "#C4783C", "#FFD250"},
    {"btn_get", "", "", ""},
    {"btn_hire", "", "", ""},
    {"btn_hire_level", "", "", ""},
    {"btn_ninja_add", "ninja", "#3C466E", "#FFFFFF"},
    {"btn_no", "", "", ""},
    {"btn_ok", "", "", ""},
    {"btn_open", "", "", ""},
    {"btn_relic", "relic", "#A064E6", "#FFFFFF"},
    {"btn_settings", "gear", "#E6E6F0", "#FFFFFF"},
    {"btn_shop", "gem", "#4CC9F0", "#FFFFFF"},
    {"btn_world", "scroll", "#F0DCAA", "#FFFFFF"},
    {"free_box", "box", "#C4783C", "#FFD250"},
    {"hire_max", "", "", ""},
    {"hp_bg_enemy", "", "", ""},
    {"hp_bg_ninja", "", "", ""},
    {"icon_ads", "video", "#FFFFFF", "#FFFFFF"},
    {"icon_alert", "", "", ""},
    {"icon_box", "box", "#C4783C", "#FFD250"},
    {"icon_diamond", "gem", "#4CC9F0", "#FFFFFF"},
    {"icon_gold", "coin", "#FFC428", "#FFFFFF"},
    {"icon_lock", "lock", "#9696A5", "#FFFFFF"},
    {"icon_merge_target", "arrow-up", "#80ED99", "#FFFFFF"},
    {"icon_new", "", "", ""},
    {"icon_relic", "relic", "#A064E6", "#FFFFFF"},
    {"icon_star", "star", "#FFD232", "#FFFFFF"},
    {"icon_sword", "sword", "#D2DCEB", "#FFFFFF"},
    {"loading_cover", "", "", ""},
    {"popup_frame", "", "", ""},
    // A relic's frame is a ring in the colour of its rarity around the relic's own icon.
    {"relic_frame_1", "frame", "#B0BEC5", "#FFFFFF"},
    {"relic_frame_2", "frame", "#4CC9F0", "#FFFFFF"},
    {"relic_frame_3", "frame", "#F2B705", "#FFFFFF"},
    {"relic_slot", "", "", ""},
    {"skill_acc", "boot", "#965F3C", "#FFFFFF"},
    {"skill_lock", "lock", "#9696A5", "#FFFFFF"},
    {"skill_meteor", "star", "#FFD232", "#FFFFFF"},
    {"skill_rage", "sword", "#D2DCEB", "#FFFFFF"},
    {"stage_slot", "", "", ""},
    {"trash", "bin", "#EBF0F5", "#FFFFFF"},
    {"tuto_create", "", "", ""},
    {"tuto_merge", "", "", ""},
    {"unavailable", "", "", ""},
    {"wave_boss", "skull", "#EBEBE1", "#FFFFFF"},
    {"wave_minion", "", "", ""},
    {"wave_panel", "", "", ""},
};

}  // namespace

void AddUiSpriteDefinitions(Content& content) {
    for (const SpriteRow& row : kSprites) {
        Json look = Json::Object().Set("shape", row.shape);
        if (*row.colour)
            look.Set("color", row.colour).Set("accent", row.accent);
        content.AddDefinition(std::string("Image/UI/") + row.name,
                              Json::Object().Set("look", std::move(look)));
    }
}

}  // namespace kunai::content
