/*
 * Builds the canvas-wide groups for widgets that float over units, and the hidden templates for
 * those widgets and the reward icons. The child names are a contract: the item classes find their
 * parts by them.
 */
#include "game/hud/layout/hud_layout.h"
#include "game/hud/layout/layout_builder.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

using namespace layout;

// The widgets that float over units (bars, damage numbers, merge markers) sit lowest, under every
// control, together with the hidden templates they are made from.
void BuildBattlefieldLayers(Hud& hud) {
    Canvas& canvas = hud.canvas();
    const Vector2 full = canvas.size;
    Group(canvas, "gaugeItemTransform", 0, 0, full.x, full.y);
    Group(canvas, "damageItemTransform", 0, 0, full.x, full.y);
    Group(canvas, "autoMergeItemTransform", 0, 0, full.x, full.y);

    // Hidden through the last argument. The snapshot's text walk skips this group by its name.
    Widget& templates = Group(canvas, "templates", 0, 0, 0, 0, false);

    Widget& gauge = Group(templates, "hpGaugeItem", 0, 0, 80, 12);
    // A centred pivot puts the middle of the bar, not its corner, on the widget's position.
    gauge.pivot = {0.5f, 0.5f};
    Picture(gauge, "sliderBg", 0, 0, 80, 12, "Image/UI/hp_bg_enemy").style = WidgetStyle::GaugeBack;
    // Inset by 2 on each side: 76 by 8 inside the 80 by 12 background.
    Bar(gauge, "slider", 2, 2, 76, 8).fillColor = {0.9f, 0.2f, 0.2f, 1};

    Widget& damage = Group(templates, "damageTextItem", 0, 0, 120, 40);
    damage.pivot = {0.5f, 0.5f};
    // Both styles share one place, and ShowDamage turns on one of them.
    Label(damage, "text_Damage_Ninja", 0, 0, 120, 40, 30).color = {1, 0.3f, 0.3f, 1};
    Label(damage, "text_Damage_Enemy", 0, 0, 120, 40, 30).color = {1, 1, 1, 1};

    Widget& drop = Group(templates, "dropItem", 0, 0, 48, 48);
    drop.pivot = {0.5f, 0.5f};
    // The three icons are stacked; Item_DropItem::Show leaves active the one that matches the
    // reward.
    Picture(drop, "dia", 0, 0, 48, 48, "Image/UI/icon_diamond");
    Picture(drop, "gold", 0, 0, 48, 48, "Image/UI/icon_gold");
    Picture(drop, "relic", 0, 0, 48, 48, "Image/UI/icon_relic");

    Widget& mergeAlert = Group(templates, "mergeNinjaAlert", 0, 0, 60, 60);
    // Canvas y grows downwards, so this pivot is the middle of the bottom edge and the arrow
    // stands above its point.
    mergeAlert.pivot = {0.5f, 1};
    Picture(mergeAlert, "arrow", 0, 0, 60, 60, "Image/UI/icon_merge_target");
}

}  // namespace kunai
