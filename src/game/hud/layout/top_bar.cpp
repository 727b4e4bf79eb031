#include "game/core/language_ids.h"
#include "game/hud/layout/hud_layout.h"
#include "game/hud/layout/layout_builder.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

using namespace layout;

namespace {

// A wallet counter: the pulse animates the whole group; flying icons aim at the icon. The counter shows
// the short form of the amount beside its icon; the full amount is kept, hidden, in the base text.
void Counter(Widget& parent, const char* group, const char* icon, const char* effect, const char* text,
             const char* baseText, float x, const char* sprite) {
    Widget& counter = Group(parent, group, x, 20, 220, 64);
    Picture(counter, icon, 0, 2, 60, 60, sprite);
    Group(counter, effect, 0, 2, 60, 60);
    Label(counter, text, 68, 0, 152, 64, 34, TextAlignment::Left);
    Label(counter, baseText, 68, 38, 152, 24, 18, TextAlignment::Left).SetActive(false);
}

// A banner that shows in the middle of the field while its text plays.
void Banner(Widget& parent, const char* group, const char* text) {
    Widget& banner = Group(parent, group, 0, 420, 720, 120, false);
    Picture(banner, "band", 0, 0, 720, 120, "Image/UI/banner_band").style = WidgetStyle::Banner;
    Label(banner, text, 0, 20, 720, 80, 56);
}

// A side button with an optional alert mark.
Button& SideButton(Widget& parent, const char* name, float y, const char* sprite, WidgetStyle style) {
    return Styled(Press(parent, name, 610, y, 96, 96, sprite), style);
}

}  // namespace

void BuildTopBar(Hud& hud) {
    Canvas& canvas = hud.canvas();
    Counter(canvas, "getGoldAni", "itemGold", "effectGold", "goldText", "goldBaseText", 20,
            "Image/UI/icon_gold");
    Counter(canvas, "getDiaAni", "itemDiamond", "effectDIa", "diamondText", "diamondBaseText", 260,
            "Image/UI/icon_diamond");

    // The wave panel: ten markers, the last one the boss.
    Widget& stage = Group(canvas, "stage", 160, 96, 400, 190);
    Picture(stage, "panel", 0, 0, 400, 120, "Image/UI/wave_panel").style = WidgetStyle::WavePanel;
    Label(stage, "stageNoText", 0, 4, 400, 36, 30);
    Label(stage, "waveNoText", 0, 40, 400, 30, 24);
    ListContainer& markers = List(stage, "waveInfo", 10, 76, 380, 36, {34, 34}, 4, false);
    for (int i = 0; i < 10; ++i) {
        const bool boss = i == 9;
        Image& marker = markers.Add<Image>(boss ? "bossMarker" : "waveMarker");
        marker.sprite = boss ? "Image/UI/wave_boss" : "Image/UI/wave_minion";
        marker.raycastTarget = false;
        marker.SetActive(false);
    }
    Label(stage, "timeText", 0, 124, 400, 34, 30);
    Label(stage, "waveEnemyCountText", 0, 158, 400, 30, 22);

    Banner(canvas, "waveBanner", "waveText");
    Banner(canvas, "bossStartBanner", "bossStartText");
    Banner(canvas, "bossRunBanner", "bossRunText");

    Widget& offline = Group(canvas, "offlineGetGold", 20, 100, 130, 60);
    Picture(offline, "icon", 0, 10, 40, 40, "Image/UsedSpriteOnly/icon_offline_gold");
    Label(offline, "offlineGetGoldText", 44, 10, 86, 40, 22, TextAlignment::Left);

    Button& shop = SideButton(canvas, "Shop", 300, "Image/UI/btn_shop", WidgetStyle::ShopButton);
    AlertMark(shop, "shopAlert");
    Button& map = SideButton(canvas, "World", 406, "Image/UI/btn_world", WidgetStyle::MapButton);
    AlertMark(map, "stageNew");
    Button& freeBox = SideButton(canvas, "FreeBox", 512, "Image/UI/btn_freebox", WidgetStyle::ShopButton);
    Label(freeBox, "freeBoxTime", 0, 70, 96, 26, 20);

    Widget& autoMerge = Group(canvas, "autoMergeBtn", 610, 618, 96, 130);
    Button& autoButton =
        Styled(Press(autoMerge, "AutoMerge", 0, 0, 96, 96, "Image/UI/btn_automerge"), WidgetStyle::MapButton);
    Image& running = Picture(autoButton, "autoMergeAlert", 0, 0, 96, 96, "Image/UI/automerge_running");
    running.SetActive(false);
    Label(autoMerge, "autoMergeText", 0, 96, 96, 16, 14).labelId = LanguageId::LabelAutoMerge;
    Label(autoMerge, "autoMergeTimeText", 0, 112, 96, 18, 16);

    Group(canvas, "dataDelete", 0, 0, 720, 1280, false);
}

}  // namespace kunai
